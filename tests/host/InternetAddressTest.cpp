// SPDX-FileCopyrightText: 2026 The Vellum Connect authors
// SPDX-License-Identifier: MIT

// What is made of an address that a user typed.

#include "InternetAddress.h"
#include "Test.h"

class InternetAddressTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void completes_data();
    void completes();
    void refuses_data();
    void refuses();
    void leadsToOneHost_data();
    void leadsToOneHost();
};

void InternetAddressTest::completes_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("expected");
    const char* const rows[][2] = {
        {"www.example.com", "http://www.example.com"},
        {"WWW.example.com/A", "http://www.example.com/A"},
        {"ftp.example.com", "ftp://ftp.example.com"},
        {"FTP.example.com/x", "ftp://ftp.example.com/x"},
        {"ftpserver", "http://ftpserver"},
        {"ftp", "http://ftp"},
        {"example.com/a?b=c:d#e", "http://example.com/a?b=c:d#e"},
        {"localhost", "http://localhost"},
        {"localhost:631", "http://localhost:631"},
        {"host:8080/x", "http://host:8080/x"},
        {"host:8080?q", "http://host:8080?q"},
        {"host:1#top", "http://host:1#top"},
        {"www.example.com:65535", "http://www.example.com:65535"},
        {"ftp.example.com:2121/x", "ftp://ftp.example.com:2121/x"},
        {"my-host:80", "http://my-host:80"},
        {"192.0.2.1:80/x", "http://192.0.2.1:80/x"},
        {"192.0.2.1", "http://192.0.2.1"},
        {"[::1]:80", "http://[::1]:80"},
        {"[2001:db8::1]/x", "http://[2001:db8::1]/x"},
        {"//host/x", "http://host/x"},
        {"user@host", "http://user@host"},
        {"host/path:with/colons", "http://host/path:with/colons"},
        {"http://example.com", "http://example.com"},
        {"https://example.com/a%20b", "https://example.com/a%20b"},
        {"ftp://user:secret@example.com/x", "ftp://user:secret@example.com/x"},
        {"HTTP://example.com", "http://example.com"},
        {"Https://example.com", "https://example.com"},
        {"https://www.example.com:8443/", "https://www.example.com:8443/"},
        {"http://javascript:80/", "http://javascript:80/"},
        {"  www.example.com\t\n", "http://www.example.com"},
        {"www.example.com/a b", "http://www.example.com/a%20b"},
        {"www.example.com/&amp;<b>", "http://www.example.com/&amp;%3Cb%3E"},
        {"example.com/?to=file:///etc/passwd", "http://example.com/?to=file:///etc/passwd"},
    };
    for (const char* const* row : rows)
        QTest::newRow(row[0]) << row[0] << row[1];
    QTest::newRow("letters beyond ASCII")
        << QString::fromUtf8("www.m\303\274ller.example/\303\244") << "http://www.xn--mller-kva.example/%C3%A4";
}

void InternetAddressTest::completes()
{
    QFETCH(QString, address);
    QFETCH(QString, expected);
    const QUrl url = InternetAddress::completed(address);
    QVERIFY(url.isValid());
    QCOMPARE(QString(url.toEncoded()), expected);
}

void InternetAddressTest::refuses_data()
{
    QTest::addColumn<QString>("address");
    const char* const rows[] = {"",
                                " \t ",
                                "javascript:alert(1)",
                                "JavaScript:alert(1)",
                                "  javascript:alert(1)",
                                "file:///etc/passwd",
                                "FILE:///etc/passwd",
                                "file://host/share",
                                "mailto:someone@example.com",
                                "x-mail:someone@example.com",
                                "x+mail:someone@example.com",
                                "x.mail:someone@example.com",
                                "h323:someone@example.com",
                                "data:text/html,<b>x</b>",
                                "ssh://host",
                                "ftps://host",
                                "httpx://host",
                                "view-source:http://host",
                                "about:blank",
                                "tel:5551234",
                                "C:\\Windows",
                                "C:/Windows",
                                "host:0",
                                "host:65536",
                                "host:",
                                "host:80x",
                                "user:8080@host",
                                "http:",
                                "http://",
                                "https:///path",
                                "http:8080",
                                "/etc/passwd",
                                "//",
                                "://host",
                                ":80",
                                "?q",
                                "two words",
                                "http://two words/"};
    for (const char* row : rows)
        QTest::newRow(*row ? row : "empty") << row;
}

void InternetAddressTest::refuses()
{
    QFETCH(QString, address);
    const QUrl url = InternetAddress::completed(address);
    QVERIFY2(url.isEmpty(), url.toEncoded().constData());
}

void InternetAddressTest::leadsToOneHost_data()
{
    QTest::addColumn<QString>("address");
    // Some versions of the toolkit take the first for another name when they read it once more.
    const char* const rows[] = {"http://xn--mer-ll11\357\274\216", "http://xn--mer-ll11.", "http://xn--nxasmm1c/",
                                "http://b\303\274cher\343\200\202example/"};
    for (const char* row : rows)
        QTest::newRow(row) << QString::fromUtf8(row);
}

void InternetAddressTest::leadsToOneHost()
{
    QFETCH(QString, address);
    const QByteArray opened = InternetAddress::completed(address).toEncoded();
    QCOMPARE(InternetAddress::completed(QString::fromUtf8(opened)).toEncoded(), opened);
}

REGISTER_TEST(InternetAddressTest)
#include "InternetAddressTest.moc"
