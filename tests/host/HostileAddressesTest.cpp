// SPDX-FileCopyrightText: 2026 The Vellum Connect authors
// SPDX-License-Identifier: MIT

// What becomes of addresses that somebody made up to do harm: as Internet links, and as links of another type, which
// reach the opener as the toolkit reads them.

#include <QDesktopServices>
#include <QUrl>

#include "CommonUtils.h"
#include "LinkOpener.h"
#include "OpeningOutcome.h"
#include "Test.h"

static const char noInternet[] = "Only Internet addresses (http, https and ftp) are opened. This is not one:";
static const char noAddress[] = "This link has no address:";
static const char itself[] = "Addresses that are themselves a script or a page are never opened:";
static const char tooLong[] = "This is too long to be opened:";

class HostileAddressesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void asInternetLink_data() { addRows(); }
    void asInternetLink();
    void asOtherLink_data() { addRows(); }
    void asOtherLink();

private:
    static void addRows();
};

namespace
{
/** A row: what becomes of the address as an Internet link, and as a link of another type. */
void add(const QString& address, const QString& asInternetLink, const QString& asOtherLink)
{
    // Names of rows are short and plain.
    const QByteArray name = QUrl::toPercentEncoding(address.left(60), " :/?#[]@!$&'()*+,;=<>\"");
    QTest::newRow(name.isEmpty() ? "empty" : name.constData()) << address << asInternetLink << asOtherLink;
}

QString opens(const QString& address)
{
    return "opens " + address;
}

/** A row whose address opens both ways, spelt like this; by default as it stands. */
void addOpened(const QString& address, const QString& opened = QString())
{
    const QString outcome = opens(opened.isEmpty() ? address : opened);
    add(address, outcome, outcome);
}

void addScriptsAndPages()
{
    for (const char* address : {"javascript:", "javascript:alert(1)", "JavaScript:alert(1)",
                                "JAVASCRIPT://a.example/%0aalert(1)", "vbscript:msgbox(1)", "VBScript:msgbox(1)",
                                "data:text/html,<script>alert(1)</script>", "DATA:text/html;base64,PHNjcmlwdD4="})
        add(address, noInternet, itself);
    for (const char* address :
         {" javascript:alert(1)", "java\tscript:alert(1)", "java\nscript:alert(1)", "\001javascript:alert(1)"})
        add(address, noInternet, Told::invalid);
    add("javascript%3Aalert(1)", noInternet, Told::relative);
    add("view-source:javascript:alert(1)", noInternet, "asks");
    add("about:blank", noInternet, "asks");
}

void addFiles()
{
    for (const char* address : {"file:///no/such/file", "FILE:///no/such/file", "file://evil.example/share/x",
                                "file:///no/such/%00file", "/no/such/file"})
        add(address, noInternet, Told::missing);
    add("//evil.example/share", opens("http://evil.example/share"), Told::missing);
    for (const char* address : {"file:program", "\\\\evil.example\\share", "../../../../bin/sh"})
        add(address, noInternet, Told::relative);
    add("C:\\Windows\\x.exe", noInternet, "asks");
}

void addWhatIsNearlyNothing()
{
    add("", noAddress, Told::nowhere);
    add("file:", noInternet, Told::nowhere);
    add(" ", noAddress, Told::relative);
    add("\n", noAddress, Told::relative);
    add(":", noInternet, Told::invalid);
    add("://a.example", noInternet, Told::invalid);
    for (const char* address : {"http:", "http://", "http:///x", "mailto:", "tel:"})
        add(address, noInternet, opens(address));
}

/** Whose address it seems to be, and whose it is. */
void addHosts()
{
    addOpened("http://bank.example@evil.example");
    addOpened("http://bank.example:443@evil.example/");
    addOpened("http://a.example#@evil.example/");
    addOpened("http://a.example\\@evil.example/", "http://a.example%5C@evil.example/");
    addOpened("http://a.example%2f@evil.example/", "http://a.example%2F@evil.example/");
    addOpened("http://user:pass word@a.example/", "http://user:pass%20word@a.example/");
    // Letters that look like others, and a full stop of another script.
    addOpened(QString::fromUtf8("http://b\303\274cher.example/"), "http://xn--bcher-kva.example/");
    addOpened(QString::fromUtf8("http://\320\260pple.example/"), "http://xn--pple-43d.example/");
    addOpened(QString::fromUtf8("http://a\343\200\202example/"), "http://a.example/");
    for (const char* address : {"http://[::1]/", "http://[::1]:8080/", "http://[::ffff:127.0.0.1]/",
                                "http://[fe80::1%25eth0]/", "http://a.example:0/", "http://a.example:65535/"})
        addOpened(address);
    for (const char* address : {"http://2130706433/", "http://0x7f.1/", "http://127.1/"})
        addOpened(address, "http://127.0.0.1/");
    for (const char* address : {"http://[::1/", "http://a.example%40evil.example/", "http://a.example:65536/",
                                "http://a.example:-1/", "http://a.example:80x/", "http://two words/"})
        add(address, noInternet, Told::invalid);
    add("a.example:80", opens("http://a.example:80"), "asks");
    add("www.a.example", opens("http://www.a.example"), Told::relative);
    add("HTTPS://A.EXAMPLE/B", opens("https://a.example/B"), opens("https://a.example/B"));
    add("\tHTTP://A.EXAMPLE/B \n", opens("http://a.example/B"), Told::invalid);
}

/** What a shell, a terminal, a protocol or a list of arguments would trip over. */
void addSigns()
{
    add("--help", noInternet, Told::relative);
    add("-x", noInternet, Told::relative);
    add("-x:y", noInternet, Told::invalid);
    add("http://--help/", noInternet, Told::invalid);
    const QString host = "http://a.example/";
    addOpened(host + " --private", host + "%20--private");
    addOpened(host + ";touch$IFS'x'");
    addOpened(host + "$(id)`id`|x&y>z", host + "$(id)%60id%60%7Cx&y%3Ez");
    addOpened(host + "\"'\\", host + "%22'%5C");
    addOpened(host + "a\nb", host + "a%0Ab");
    addOpened(host + "a\r\nSet-Cookie:x", host + "a%0D%0ASet-Cookie:x");
    addOpened(host + "%0d%0aX:y", host + "%0D%0AX:y");
    addOpened(host + "\033[31m", host + "%1B[31m");
    addOpened(host + 'x' + QChar(0) + 'y', host + "x%00y");
    addOpened(host + "%00");
    addOpened(host + '%', host + "%25");
    addOpened(host + "%zz", host + "%25zz");
    addOpened(host + "../../etc/passwd");
    addOpened(host + codePoint(0x202e) + "gpj.exe", host + "%E2%80%AEgpj.exe");
    addOpened(host + QChar(0xd800), host + "%ED%A0%80");
    addOpened(host + QString(100000, 'x'));
    add(host + QString(131072, 'x'), tooLong, tooLong);
}

void addOtherPrograms()
{
    for (const char* address : {"mailto:a@a.example?attach=/etc/passwd",
                                "mailto:a@a.example?subject=x%0ABcc:b@b.example", "tel:*%2306%23", "tel:+49-30-1234"})
        add(address, noInternet, opens(address));
    add("MAILTO:A@a.example", noInternet, opens("mailto:A@a.example"));
    addOpened("ftp://a.example/;type=i");
    for (const char* address : {"sms:+4930?body=x", "smb://a.example/x", "x-made-up.by+me:y", "httpx://a.example/",
                                "feed:https://a.example/", "intent://x#Intent;end"})
        add(address, noInternet, "asks");
    add("ssh://-oProxyCommand=id/", noInternet, Told::invalid);
}
} // namespace

void HostileAddressesTest::addRows()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("asInternetLink");
    QTest::addColumn<QString>("asOtherLink");
    addScriptsAndPages();
    addFiles();
    addWhatIsNearlyNothing();
    addHosts();
    addSigns();
    addOtherPrograms();
}

void HostileAddressesTest::asInternetLink()
{
    QFETCH(QString, address);
    const RecordingDesktop desktop;
    const LinkOpener opener;
    QTEST(outcomeOf(desktop, [&] { CommonUtils::OpenUrl(address); }), "asInternetLink");
}

void HostileAddressesTest::asOtherLink()
{
    QFETCH(QString, address);
    const RecordingDesktop desktop;
    LinkOpener opener;
    const QUrl url(address);
    opener.takeOver({url.scheme()});
    QTEST(outcomeOf(desktop, [&] { QVERIFY(QDesktopServices::openUrl(url)); }), "asOtherLink");
}

REGISTER_TEST(HostileAddressesTest)
#include "HostileAddressesTest.moc"
