// SPDX-FileCopyrightText: 2026 The Vellum Connect authors
// SPDX-License-Identifier: MIT

// The loose test of Internet addresses.

#include "LaunchEvents.h"
#include "Test.h"

class AddressCheckTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { m_plugin.make(); }
    void cleanup() { m_plugin.unload(); }

    void answer_data();
    void answer();
    void needsNothingOfTheHost();

private:
    LoadedPlugin m_plugin;
};

void AddressCheckTest::answer_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("isAccepted");
    const QStringList accepted =
        listed("http://|http://example.org|https://|https://example.org/?a=b#c|ftp|ftp://example.org|ftpserver|"
               "ftp.example.org|myftphost.example|sftp://example.org|liftport|www.|www.example.org|example.www.org|"
               "/path/www.html| http://example.org|see http://example.org for more|xhttp://y|"
               "javascript:alert('http://')|file:///tmp/www.html|mailto:ftp@example.org|HTTP://www.example.org|"
               "HTTPS://ftp.example.org|HTTP://EXAMPLE.ORG/?to=http://x|wwww.x|first line\nwww.second");
    for (const QString& address : accepted)
        QTest::newRow(address.toUtf8().constData()) << address << true;
    QTest::newRow("behind a null character") << QString::fromUtf8("a\0www.", 6) << true;
    QTest::newRow("at the end of a long text") << QString(100000, 'a') + "ftp" << true;

    const QStringList refused =
        listed(" |example.org|example|HTTP://example.org|Http://example.org|Https://example.org|HTTPS://EXAMPLE.ORG|"
               "FTP://example.org|Ftp.example.org|WWW.example.org|Www.example.org|www|www example|wwwexample.org|"
               "http:|http:/|http:/example.org|http:\\\\example.org|https:example.org|https:/example.org|"
               "http //example.org|httpx://example.org|f t p|ft|gopher://example.org|mailto:someone@example.org|"
               "file:///usr/bin/xclock|/usr/bin/xclock|localhost:8080|192.0.2.1|"
               "\xef\xbd\x97\xef\xbd\x97\xef\xbd\x97.");
    for (const QString& address : refused)
        QTest::newRow(address.toUtf8().constData()) << address << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("null") << QString() << false;
}

void AddressCheckTest::answer()
{
    QFETCH(QString, address);
    QFETCH(bool, isAccepted);
    QCOMPARE(m_plugin.page->isValidUrl(address), isAccepted);
}

void AddressCheckTest::needsNothingOfTheHost()
{
    FakeHost::instance().hasContainer = false;
    QVERIFY(m_plugin.page->isValidUrl("www.example.org"));
    QVERIFY(!m_plugin.page->isValidUrl("example.org"));
    QCOMPARE(FakeHost::instance().messages.size(), 0);
    QCOMPARE(FakeHost::instance().openings, QStringList());
}

REGISTER_TEST(AddressCheckTest)
#include "AddressCheckTest.moc"
