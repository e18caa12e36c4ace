// SPDX-FileCopyrightText: 2026 The Vellum Connect authors
// SPDX-License-Identifier: MIT

// Opening the link behind an action of the menu.

#include <QAction>

#include "LaunchEvents.h"
#include "Test.h"

class LinkLaunchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { m_plugin.make(); }
    void cleanup() { m_plugin.unload(); }

    void desktopOpens_data();
    void desktopOpens();
    void localLinksAreNeverReported_data();
    void localLinksAreNeverReported();
    void hostOpensTheNormalisedAddress_data();
    void hostOpensTheNormalisedAddress();
    void refusedAddress_data();
    void refusedAddress();
    void messageArguments();
    void messageParent_data();
    void messageParent();
    void anyAnswerEndsTheLaunch_data();
    void anyAnswerEndsTheLaunch();
    void menuStaysAfterARefusal();
    void otherTypesOpenNothing_data();
    void otherTypesOpenNothing();
    void strangeActions_data();
    void strangeActions();
    void flagsDoNotMatter();
    void launchedTwiceOpensTwice();
    void actionWorksAfterTheEnd();

private:
    /** Launches a link from a menu that has it as its only entry. */
    void launch(const QuickLinkRecord& record)
    {
        m_plugin.load(QuickLinkRecordList() << record);
        m_plugin.page->LaunchQuickLinkAction(m_plugin.page->GetActionFromQuickLink(0));
    }

    LoadedPlugin m_plugin;
};

void LinkLaunchTest::desktopOpens_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("url");
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("path");
    const struct {
        const char *row, *type, *url, *scheme, *path;
    } rows[] = {
        {"program", "application", "/usr/bin/xclock", "", "/usr/bin/xclock"},
        {"blank in the path", "application", "/opt/my tool/run me", "", "/opt/my tool/run me"},
        {"escaped blank in the path", "application", "/opt/my%20tool", "", "/opt/my tool"},
        {"plain word", "application", "xclock", "", "xclock"},
        {"never completed to a web address", "application", "www.example.org", "", "www.example.org"},
        {"never made absolute", "application", "./run", "", "./run"},
        {"file address", "application", "file:///usr/bin/xclock", "file", "/usr/bin/xclock"},
        {"web address of an application", "application", "http://example.org/x", "http", "/x"},
        {"bare mail address", "email", "mailto:", "mailto", ""},
        {"mail with a receiver", "email", "mailto:a@example.org", "mailto", "a@example.org"},
        {"nothing added to a mail link", "email", "a@example.org", "", "a@example.org"},
        {"web address of a mail link", "email", "http://www.example.org/x", "http", "/x"},
    };
    for (const auto& row : rows)
        QTest::newRow(row.row) << QByteArray(row.type) << QByteArray(row.url) << row.scheme << row.path;
}

void LinkLaunchTest::desktopOpens()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, url);
    QFETCH(QString, scheme);
    QFETCH(QString, path);
    QuickLinkRecord record = makeRecord("Link", type.constData(), url.constData());
    record.para = "--parameter www.parameter.example";
    launch(record);
    QCOMPARE(host().openedByDesktop.size(), 1);
    QCOMPARE(host().openedByDesktop.at(0), QUrl(QString::fromUtf8(url)));
    QCOMPARE(host().openedByDesktop.at(0).scheme(), scheme);
    QCOMPARE(host().openedByDesktop.at(0).path(), path);
    QCOMPARE(host().openedByHost, QStringList());
    QCOMPARE(host().messages.size(), 0);
    QVERIFY(!host().openings.at(0).contains("parameter"));
}

void LinkLaunchTest::localLinksAreNeverReported_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("url");
    const char* const rows[][3] = {{"application, empty", "application", ""},
                                   {"application, no such file", "application", "/no/such"},
                                   {"application, no address", "application", "http://[bad"},
                                   {"application, no program for it", "application", "unheard-of:x"},
                                   {"e-mail, no program for it", "email", "unheard-of:x"},
                                   {"e-mail, empty", "email", ""},
                                   {"e-mail, bare name", "email", "somebody"},
                                   {"e-mail, no address", "email", "http://[bad"}};
    for (const auto& row : rows)
        QTest::newRow(row[0]) << QByteArray(row[1]) << QByteArray(row[2]);
}

void LinkLaunchTest::localLinksAreNeverReported()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, url);
    launch(makeRecord("Link", type.constData(), url.constData()));
    QCOMPARE(host().messages.size(), 0);
    QCOMPARE(host().openedByHost, QStringList());
}

void LinkLaunchTest::hostOpensTheNormalisedAddress_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("handedOver");
    const char* const rows[][2] = {
        {"http://www.example.org/", "http://www.example.org/"},
        {"https://example.org/a/../b?c=d#e", "https://example.org/a/../b?c=d#e"},
        {"www.example.org", "www.example.org"},
        {"ftpserver", "ftpserver"},
        {"ftp://example.org/pub", "ftp://example.org/pub"},
        {"http://user:secret@example.org/", "http://user:secret@example.org/"},
        // Where the normalised text differs from the one typed:
        {"http://Example.ORG/Path", "http://example.org/Path"},
        {"HTTP://www.Example.ORG/", byQt("HTTP://www.example.org/", "http://www.example.org/")},
        {"http://example.org/%41%20b", byQt("http://example.org/%41 b", "http://example.org/A b")},
        {"http://example.org/?q=%7Ex", byQt("http://example.org/?q=%7Ex", "http://example.org/?q=~x")},
        {"http://example.org:080/", "http://example.org:80/"},
        {"http://example.org/#f%20g", "http://example.org/#f g"},
        // Passes the loose test, but is no address: an empty text is what is left of it.
        {"http://[bad", ""},
        {" http://example.org", byQt(" http://example.org", "")},
    };
    for (const auto& row : rows)
        QTest::newRow(row[0]) << row[0] << row[1];
}

void LinkLaunchTest::hostOpensTheNormalisedAddress()
{
    QFETCH(QString, url);
    QFETCH(QString, handedOver);
    launch(makeRecord("Link", "internet", url.toUtf8().constData()));
    QCOMPARE(host().openedByHost, QStringList() << handedOver);
    QCOMPARE(host().openedByDesktop.size(), 0);
    QCOMPARE(host().messages.size(), 0);
}

void LinkLaunchTest::refusedAddress_data()
{
    QTest::addColumn<QString>("url");
    const char* const rows[] = {"example.org",       "HTTP://example.org",  "Https://example.org", "FTP://example.org",
                                "WWW.example.org",   "mailto:a@b.example",  "/usr/bin/xclock",     "localhost:8080",
                                "http:/example.org", "gopher://example.org"};
    for (const char* row : rows)
        QTest::newRow(row) << row;
    QTest::newRow("empty") << QString();
}

void LinkLaunchTest::refusedAddress()
{
    QFETCH(QString, url);
    launch(makeRecord("Link", "internet", url.toUtf8().constData()));
    QCOMPARE(host().messages.size(), 1);
    QCOMPARE(host().messages.at(0).text, shown("IDS_LINK_SETTING_INVALID_URL"));
    QCOMPARE(host().openings, QStringList());
}

void LinkLaunchTest::messageArguments()
{
    host().language = "de";
    launch(makeRecord("Link", "internet", "example.org"));
    QCOMPARE(host().messages.size(), 1);
    const ShownMessage& message = host().messages.at(0);
    QCOMPARE(int(message.icon), 1);
    QVERIFY(!message.hasParent);
    QCOMPARE(message.title, "de:IDS_LINK_PROMPT");
    QCOMPARE(message.text, "de:IDS_LINK_SETTING_INVALID_URL");
    QCOMPARE(message.firstButton, "IDS_OK");
    QVERIFY(message.secondButton.isEmpty());
    QVERIFY(message.thirdButton.isEmpty());
    QVERIFY(message.beep);
    QCOMPARE(int(message.flags), 0x08000000);
    QVERIFY(!message.dialogOut);
    QVERIFY(message.details.isEmpty());
    QVERIFY(message.closable);
    QCOMPARE(host().translationContexts, QStringList() << "QuickLinkUIPlugin");
}

void LinkLaunchTest::messageParent_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("hasParent");
    QTest::newRow("page shown") << "shown" << true;
    QTest::newRow("page hidden again") << "hidden" << true;
    QTest::newRow("settings cancelled") << "cancelled" << true;
    QTest::newRow("page deleted by the host") << "deleted" << false;
}

void LinkLaunchTest::messageParent()
{
    QFETCH(QString, page);
    QFETCH(bool, hasParent);
    QScopedPointer<QWidget> parent(new QWidget);
    QRect area(0, 0, 400, 360);
    m_plugin.page->Init();
    m_plugin.page->ShowSettingDialog(parent.data(), area);
    if (page == "hidden")
        m_plugin.page->HideSetting();
    if (page == "cancelled")
        m_plugin.page->OnClickSettingCancelButton();
    if (page == "deleted")
        parent.reset();
    m_plugin.page->m_recordList->append(makeRecord("Link", "internet", "example.org"));
    m_plugin.page->LaunchQuickLinkAction(m_plugin.page->GetActionFromQuickLink(0));
    QCOMPARE(host().messages.size(), 1);
    QCOMPARE(host().messages.at(0).hasParent, hasParent);
    QVERIFY(host().messages.at(0).parent == m_plugin.page->m_pageWidget);
}

void LinkLaunchTest::anyAnswerEndsTheLaunch_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("OK") << int(QMessageBox::Ok);
    QTest::newRow("Cancel") << int(QMessageBox::Cancel);
    QTest::newRow("nothing") << 0;
}

void LinkLaunchTest::anyAnswerEndsTheLaunch()
{
    QFETCH(int, answer);
    host().messageAnswer = answer;
    launch(makeRecord("Link", "internet", "example.org"));
    QCOMPARE(host().messages.size(), 1);
    QCOMPARE(host().openings, QStringList());
}

void LinkLaunchTest::menuStaysAfterARefusal()
{
    launch(makeRecord("Link", "internet", "example.org"));
    QCOMPARE(host().notifications, QStringList());
    QCOMPARE(m_plugin.page->m_actionMap.size(), 1);
    QCOMPARE(m_plugin.page->findChildren<QAction*>().size(), 1);
    QCOMPARE(m_plugin.page->GetQuickLinkRecordSize(), 1);
}

void LinkLaunchTest::otherTypesOpenNothing_data()
{
    QTest::addColumn<QString>("type");
    const QStringList types =
        listed("IDS_LINK_TYPE_E_MAIL|IDS_LINK_TYPE_EMAIL|ids_link_type_internet|Ids_Link_Type_Application|"
               " IDS_LINK_TYPE_E-MAIL|IDS_LINK_TYPE_INTERNET |IDS_LINK_TYPE_INTERNET2|IDS_LINK_TYPE_|INTERNET|"
               "IDS_LINK_TYPE_APPLICATIO|en:IDS_LINK_TYPE_INTERNET|0| 0|1|2");
    for (const QString& type : types)
        QTest::newRow(qPrintable(type)) << type;
    QTest::newRow("empty") << QString();
}

void LinkLaunchTest::otherTypesOpenNothing()
{
    QFETCH(QString, type);
    QuickLinkRecord good = makeRecord("Link", "", "http://www.example.org/");
    good.type = type;
    launch(good);
    QuickLinkRecord refused = good;
    refused.url = "example.org";
    launch(refused);
    QCOMPARE(host().openings, QStringList());
    QCOMPARE(host().messages.size(), 0);
}

void LinkLaunchTest::strangeActions_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("isMapEmpty");
    QTest::newRow("null, empty map") << "null" << true;
    QTest::newRow("null") << "null" << false;
    QTest::newRow("the host's own, empty map") << "own" << true;
    QTest::newRow("the host's own") << "own" << false;
    QTest::newRow("of another plug-in object") << "other" << false;
}

void LinkLaunchTest::strangeActions()
{
    QFETCH(QString, action);
    QFETCH(bool, isMapEmpty);
    const QuickLinkRecord link = makeRecord("News", "internet", "http://www.example.org/");
    m_plugin.load(QuickLinkRecordList() << link << makeRecord("Bad", "internet", "example.org"));
    if (!isMapEmpty) {
        m_plugin.page->GetActionFromQuickLink(0);
        m_plugin.page->GetActionFromQuickLink(1);
    }
    QuickLinkSettingPluginDlg other;
    other.m_recordList = m_plugin.page->m_recordList;
    QAction own("News", nullptr);
    QAction* strange = nullptr;
    if (action == "own")
        strange = &own;
    if (action == "other")
        strange = other.GetActionFromQuickLink(0);
    m_plugin.page->LaunchQuickLinkAction(strange);
    QCOMPARE(host().openings, QStringList());
    QCOMPARE(host().messages.size(), 0);
    QCOMPARE(m_plugin.page->m_actionMap.size(), isMapEmpty ? 0 : 2);
}

void LinkLaunchTest::flagsDoNotMatter()
{
    const char* const kinds[][2] = {{"application", "/clock"}, {"email", "mailto:"}, {"internet", "http://a"}};
    for (const auto& kind : kinds) {
        QuickLinkRecord record = makeRecord("Link", kind[0], kind[1]);
        record.startconnect = record.startmobile = record.delete_ = record.edit = QString();
        record.visible = "0";
        launch(record);
    }
    QCOMPARE(host().openings, listed("desktop /clock|desktop mailto:|host http://a"));
}

void LinkLaunchTest::launchedTwiceOpensTwice()
{
    m_plugin.load(QuickLinkRecordList() << makeRecord("Mail", "email", "mailto:")
                                        << makeRecord("News", "internet", "http://example.org/"));
    QAction* const mail = m_plugin.page->GetActionFromQuickLink(0);
    QAction* const news = m_plugin.page->GetActionFromQuickLink(1);
    for (int i = 0; i < 2; ++i) {
        m_plugin.page->LaunchQuickLinkAction(news);
        m_plugin.page->LaunchQuickLinkAction(mail);
    }
    const QStringList once = listed("host http://example.org/|desktop mailto:");
    QCOMPARE(host().openings, once + once);
}

void LinkLaunchTest::actionWorksAfterTheEnd()
{
    // The map lives as long as the object, so a menu that is still open at the end does no harm.
    m_plugin.load(QuickLinkRecordList() << makeRecord("Mail", "email", "mailto:"));
    QAction* const mail = m_plugin.page->GetActionFromQuickLink(0);
    m_plugin.page->OnDestroy();
    m_plugin.page->LaunchQuickLinkAction(mail);
    QCOMPARE(host().openings, QStringList("desktop mailto:"));
}

REGISTER_TEST(LinkLaunchTest)
#include "LinkLaunchTest.moc"
