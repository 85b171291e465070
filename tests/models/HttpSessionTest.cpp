#include "app/service/http/HttpSession.h"

#include "app/service/http/HttpResponseParser.h"

#include <QBuffer>
#include <QCoroNetworkReply>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QHash>
#include <QLocale>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QPointer>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// What the fake server does with one request: write the pieces (pausing between them), then
// keep the connection open or close it.
struct Answer {
    enum class Then { KeepOpen, Close };
    QList<QByteArray> pieces;
    Then then = Then::KeepOpen;
    int gapMs = 0;

    static Answer with(QByteArray bytes) { return {{std::move(bytes)}}; }
    static Answer closing(QByteArray bytes) { return {{std::move(bytes)}, Then::Close}; }
    static Answer silence() { return {}; }
    static Answer hangUp() { return {{}, Then::Close}; }
};

QByteArray ok(QByteArray body, QByteArray fields = {})
{
    return "HTTP/1.1 200 OK\r\n" + fields + "Content-Length: " + QByteArray::number(body.size()) +
           "\r\n\r\n" + body;
}

// A scripted HTTP/1.1 server on loopback: records every request byte for byte, answers each
// with the next scripted Answer, and counts the connections it accepted.
class FakeServer : public QObject {
public:
    explicit FakeServer(QTcpServer* server = new QTcpServer)
        : m_server(server)
    {
        m_server->setParent(this);
        connect(m_server, &QTcpServer::pendingConnectionAvailable, this, &FakeServer::accept);
        m_server->listen(QHostAddress::LocalHost, 0);
    }

    QUrl url(const QString& path, const QString& scheme = QStringLiteral("http")) const
    {
        return QUrl(scheme + QStringLiteral("://127.0.0.1:") + QString::number(port()) + path);
    }
    quint16 port() const { return m_server->serverPort(); }
    QByteArray host() const { return "127.0.0.1:" + QByteArray::number(port()); }

    void script(Answer answer) { m_answers.append(std::move(answer)); }
    bool waitForRequests(qsizetype count)
    {
        return QTest::qWaitFor([&] { return requests.size() >= count; }, 5000);
    }

    QList<QByteArray> requests;
    int connections = 0;

private:
    void accept()
    {
        while (m_server->hasPendingConnections()) {
            QTcpSocket* socket = m_server->nextPendingConnection();
            ++connections;
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            read(socket);
        }
    }

    void read(QTcpSocket* socket)
    {
        QByteArray& inbox = m_inboxes[socket];
        inbox += socket->readAll();
        for (;;) {
            const qsizetype headEnd = inbox.indexOf("\r\n\r\n");
            if (headEnd < 0)
                return;
            qsizetype length = 0;
            for (const QByteArray& line : inbox.left(headEnd).split('\n')) {
                if (line.toLower().startsWith("content-length:"))
                    length = line.mid(15).trimmed().toLongLong();
            }
            const qsizetype total = headEnd + 4 + length;
            if (inbox.size() < total)
                return;
            requests.append(inbox.left(total));
            inbox.remove(0, total);
            respond(socket,
                    m_answers.isEmpty()
                        ? Answer::with("HTTP/1.1 500 Unscripted\r\nContent-Length: 0\r\n\r\n")
                        : m_answers.takeFirst(),
                    0);
        }
    }

    void respond(QPointer<QTcpSocket> socket, Answer answer, qsizetype index)
    {
        if (!socket)
            return;
        if (index < answer.pieces.size()) {
            socket->write(answer.pieces[index]);
            if (answer.gapMs > 0 && index + 1 < answer.pieces.size()) {
                QTimer::singleShot(answer.gapMs, this,
                                   [=, this] { respond(socket, answer, index + 1); });
                return;
            }
            respond(socket, answer, index + 1);
            return;
        }
        if (answer.then == Answer::Then::Close)
            socket->disconnectFromHost();
    }

    QTcpServer* m_server;
    QList<Answer> m_answers;
    QHash<QTcpSocket*, QByteArray> m_inboxes;
};

bool waitFinished(QNetworkReply* reply)
{
    if (!reply->isFinished()) {
        QSignalSpy finished(reply, &QNetworkReply::finished);
        finished.wait(5000);
    }
    return reply->isFinished();
}

int statusOf(const QNetworkReply* reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool fromCache(const QNetworkReply* reply)
{
    return reply->attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool();
}

class HttpSessionTest : public testing::Test {
protected:
    QNetworkReply* get(const QString& path)
    {
        return session.get(QNetworkRequest(server.url(path)));
    }
    // Runs a request and returns the reply once finished.
    QNetworkReply* fetch(const QString& path)
    {
        QNetworkReply* reply = get(path);
        EXPECT_TRUE(waitFinished(reply));
        return reply;
    }

    vl::HttpSession session;
    FakeServer server;
};

// --- What goes on the wire ------------------------------------------------------------------

TEST_F(HttpSessionTest, WritesOnlyTheFieldsTheCallerSet)
{
    for (int i = 0; i < 6; ++i)
        server.script(Answer::with(ok("{}")));

    QSignalSpy sessionFinished(&session, &QNetworkAccessManager::finished);
    QNetworkRequest read(server.url(QStringLiteral("/api/app/v1/jobs?page=2&q=a%20b#frag")));
    read.setRawHeader("x-vl-client", "ios");
    read.setRawHeader("Authorization", "Bearer tok");
    EXPECT_TRUE(waitFinished(session.get(read)));

    QNetworkRequest write(server.url(QStringLiteral("/api/app/v1/apply")));
    write.setRawHeader("x-vl-client", "ios");
    write.setRawHeader("Origin", "https://velmora.example");
    write.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
    QNetworkReply* posted = session.post(write, QByteArray(R"({"a":1})"));
    QSignalSpy uploads(posted, &QNetworkReply::uploadProgress);
    EXPECT_TRUE(waitFinished(posted));

    QNetworkRequest bare(server.url(QStringLiteral("/x")));
    EXPECT_TRUE(waitFinished(session.post(bare, QByteArray())));
    EXPECT_TRUE(waitFinished(session.deleteResource(bare)));
    EXPECT_TRUE(waitFinished(session.sendCustomRequest(bare, "PATCH", QByteArray("p"))));
    EXPECT_TRUE(waitFinished(session.head(bare)));

    EXPECT_EQ(sessionFinished.size(), 6);
    const QByteArray host = "Host: " + server.host() + "\r\n";
    ASSERT_EQ(server.requests.size(), 6);
    EXPECT_EQ(server.requests[0], "GET /api/app/v1/jobs?page=2&q=a%20b HTTP/1.1\r\n" + host +
                                      "x-vl-client: ios\r\nAuthorization: Bearer tok\r\n\r\n");
    EXPECT_EQ(server.requests[1], "POST /api/app/v1/apply HTTP/1.1\r\n" + host +
                                      "x-vl-client: ios\r\nOrigin: https://velmora.example\r\n"
                                      "Content-Type: application/json\r\nContent-Length: 7\r\n\r\n"
                                      R"({"a":1})");
    EXPECT_EQ(server.requests[2], "POST /x HTTP/1.1\r\n" + host + "Content-Length: 0\r\n\r\n");
    EXPECT_EQ(server.requests[3], "DELETE /x HTTP/1.1\r\n" + host + "\r\n");
    EXPECT_EQ(server.requests[4], "PATCH /x HTTP/1.1\r\n" + host + "Content-Length: 1\r\n\r\np");
    EXPECT_EQ(server.requests[5], "HEAD /x HTTP/1.1\r\n" + host + "\r\n");
    ASSERT_FALSE(uploads.isEmpty());
    EXPECT_EQ(uploads.last().at(0).toLongLong(), 7);
    EXPECT_EQ(uploads.last().at(1).toLongLong(), 7);
}

TEST_F(HttpSessionTest, RefusesFieldsThatWouldBreakTheirLine)
{
    QNetworkRequest request(server.url(QStringLiteral("/x")));
    request.setRawHeader("x-vl-client", "ios\r\nX-Injected: 1");
    QNetworkReply* reply = session.get(request);
    ASSERT_TRUE(waitFinished(reply));
    EXPECT_EQ(reply->error(), QNetworkReply::ProtocolInvalidOperationError);
    EXPECT_TRUE(server.requests.isEmpty());
}

TEST_F(HttpSessionTest, OtherSchemesStayWithQt)
{
    QNetworkReply* reply = session.get(QNetworkRequest(QUrl(QStringLiteral("data:,hello"))));
    ASSERT_TRUE(waitFinished(reply));
    EXPECT_EQ(reply->error(), QNetworkReply::NoError);
    EXPECT_EQ(reply->readAll(), "hello");
}

// --- Reading answers ------------------------------------------------------------------------

TEST_F(HttpSessionTest, ReadsEveryBodyFraming)
{
    server.script(Answer::with("HTTP/1.1 201 Created\r\nContent-Type: application/json; "
                               "charset=utf-8\r\nContent-Length: 11\r\n\r\n{\"ok\":true}"));
    server.script(Answer::with("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nTransfer-Encoding: "
                               "chunked\r\n\r\n5;ext=1\r\nhello\r\n6\r\n world\r\n0\r\nX-T: "
                               "1\r\n\r\n"));
    server.script(Answer::with("HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\n"));
    server.script(Answer::with("HTTP/1.1 204 No Content\r\n\r\n"));
    server.script(Answer::closing("HTTP/1.1 200 OK\r\n\r\nuntil the end"));

    QNetworkReply* sized = fetch(QStringLiteral("/sized"));
    EXPECT_EQ(sized->error(), QNetworkReply::NoError);
    EXPECT_EQ(statusOf(sized), 201);
    EXPECT_EQ(sized->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray(),
              "Created");
    EXPECT_EQ(sized->header(QNetworkRequest::ContentTypeHeader).toString(),
              "application/json; charset=utf-8");
    EXPECT_EQ(sized->readAll(), "{\"ok\":true}");

    QNetworkReply* chunked = fetch(QStringLiteral("/chunked"));
    EXPECT_EQ(statusOf(chunked), 200);
    EXPECT_EQ(chunked->readAll(), "hello world");

    QNetworkReply* head = session.head(QNetworkRequest(server.url(QStringLiteral("/head"))));
    ASSERT_TRUE(waitFinished(head));
    EXPECT_EQ(head->error(), QNetworkReply::NoError);
    EXPECT_EQ(head->readAll(), "");

    QNetworkReply* empty = fetch(QStringLiteral("/empty"));
    EXPECT_EQ(statusOf(empty), 204);
    EXPECT_EQ(empty->readAll(), "");

    QNetworkReply* closing = fetch(QStringLiteral("/closing"));
    EXPECT_EQ(closing->error(), QNetworkReply::NoError);
    EXPECT_EQ(closing->readAll(), "until the end");

    // Every answer but the last left the connection clean for the next request.
    EXPECT_EQ(server.connections, 1);
}

TEST_F(HttpSessionTest, ErrorStatusesKeepTheirBodyReadable)
{
    server.script(Answer::with("HTTP/1.1 404 Not Found\r\nContent-Length: 29\r\n\r\n"
                               "{\"ok\":false,\"error\":\"gone\"}\r\n"));
    server.script(Answer::with("HTTP/1.1 500 Internal Server Error\r\nContent-Length: 4\r\n\r\n"
                               "oops"));
    server.script(Answer::with("HTTP/1.1 429 Too Many Requests\r\nContent-Length: 2\r\n\r\n{}"));

    QNetworkReply* missing = fetch(QStringLiteral("/a"));
    EXPECT_EQ(missing->error(), QNetworkReply::ContentNotFoundError);
    EXPECT_EQ(statusOf(missing), 404);
    EXPECT_EQ(missing->readAll(), "{\"ok\":false,\"error\":\"gone\"}\r\n");

    QNetworkReply* broken = fetch(QStringLiteral("/b"));
    EXPECT_EQ(broken->error(), QNetworkReply::InternalServerError);
    EXPECT_EQ(broken->readAll(), "oops");

    QNetworkReply* limited = fetch(QStringLiteral("/c"));
    EXPECT_EQ(limited->error(), QNetworkReply::UnknownContentError);
    EXPECT_EQ(statusOf(limited), 429);
    EXPECT_EQ(limited->readAll(), "{}");
}

TEST_F(HttpSessionTest, BrokenAnswersAreTransportErrors)
{
    server.script(Answer::closing("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\npartial"));
    QNetworkReply* dropped = fetch(QStringLiteral("/dropped"));
    EXPECT_EQ(dropped->error(), QNetworkReply::RemoteHostClosedError);

    FakeServer other;
    other.script(Answer::with("<html>not http</html>\r\n\r\n"));
    QNetworkReply* garbage = session.get(QNetworkRequest(other.url(QStringLiteral("/"))));
    ASSERT_TRUE(waitFinished(garbage));
    EXPECT_EQ(garbage->error(), QNetworkReply::ProtocolFailure);

    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    const QUrl nobody(QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort()));
    closed.close();
    QNetworkReply* refused = session.get(QNetworkRequest(nobody));
    ASSERT_TRUE(waitFinished(refused));
    EXPECT_EQ(refused->error(), QNetworkReply::ConnectionRefusedError);
}

TEST(HttpResponseParserTest, DecodesAnswersDeliveredOneByteAtATime)
{
    struct Case {
        QByteArray wire;
        QByteArray body;
        bool keeps;
    };
    const Case cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabc", "abc", true},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\nA\r\n0123456789\r\n0\r\n"
         "\r\n",
         "abc0123456789", true},
        {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nz", "z", true},
        {"HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 1\r\n\r\nz", "z", false},
        {"HTTP/1.0 200 OK\r\nContent-Length: 1\r\n\r\nz", "z", false},
        {"HTTP/1.1 304 Not Modified\r\nContent-Length: 9\r\n\r\n", "", true},
    };
    for (const Case& c : cases) {
        vl::HttpResponseParser parser;
        QByteArray body;
        for (const char byte : c.wire) {
            ASSERT_TRUE(parser.feed(QByteArrayView(&byte, 1))) << c.wire.constData();
            body += parser.takeBody();
        }
        EXPECT_TRUE(parser.isComplete()) << c.wire.constData();
        EXPECT_EQ(body, c.body);
        EXPECT_EQ(parser.keepsConnection(), c.keeps) << c.wire.constData();
    }

    for (const QByteArray& wire :
         {QByteArray("ICY 200 OK\r\n\r\n"), QByteArray("HTTP/1.1 2000 OK\r\n\r\n"),
          QByteArray("HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n"),
          QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\n"),
          QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n"),
          QByteArray("HTTP/1.1 200 OK\r\nBad Name: x\r\n\r\n")}) {
        vl::HttpResponseParser parser;
        EXPECT_FALSE(parser.feed(wire)) << wire.constData();
    }

    // A body that ends with the connection, or bytes nobody asked for, leave nothing to reuse.
    vl::HttpResponseParser closing;
    ASSERT_TRUE(closing.feed("HTTP/1.1 200 OK\r\n\r\nabc"));
    EXPECT_FALSE(closing.isComplete());
    EXPECT_TRUE(closing.finishAtClose());
    EXPECT_EQ(closing.takeBody(), "abc");
    EXPECT_FALSE(closing.keepsConnection());
    vl::HttpResponseParser extra;
    ASSERT_TRUE(extra.feed("HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nzHTTP/1.1"));
    EXPECT_TRUE(extra.isComplete());
    EXPECT_FALSE(extra.keepsConnection());

    vl::HttpResponseParser head(true);
    ASSERT_TRUE(head.feed("HTTP/1.1 200 OK\r\nContent-Length: 40\r\n\r\n"));
    EXPECT_TRUE(head.isComplete());
    EXPECT_TRUE(head.keepsConnection());
}

// --- Cookies --------------------------------------------------------------------------------

TEST_F(HttpSessionTest, CookiesSetByOneAnswerGoWithTheNextRequest)
{
    server.script(Answer::with(ok("{}", "Set-Cookie: a=1; Path=/; HttpOnly\r\n"
                                        "Set-Cookie: b=2; Path=/\r\n")));
    server.script(Answer::with(ok("{}")));

    QNetworkReply* first = fetch(QStringLiteral("/login"));
    EXPECT_EQ(first->rawHeader("Set-Cookie"), "a=1; Path=/; HttpOnly\nb=2; Path=/");
    EXPECT_EQ(first->header(QNetworkRequest::SetCookieHeader).value<QList<QNetworkCookie>>().size(),
              2);
    fetch(QStringLiteral("/me"));

    ASSERT_EQ(server.requests.size(), 2);
    EXPECT_FALSE(server.requests[0].contains("Cookie"));
    EXPECT_TRUE(server.requests[1].endsWith("Cookie: a=1; b=2\r\n\r\n"));
}

// --- Connections ----------------------------------------------------------------------------

TEST_F(HttpSessionTest, ReusesAConnectionAndResendsWhenTheServerHadClosedIt)
{
    server.script(Answer::with(ok("one")));
    server.script(Answer::with(ok("two")));
    EXPECT_EQ(fetch(QStringLiteral("/1"))->readAll(), "one");
    EXPECT_EQ(fetch(QStringLiteral("/2"))->readAll(), "two");
    EXPECT_EQ(server.connections, 1);

    // The server drops the resting connection just as the next request arrives on it.
    server.script(Answer::hangUp());
    server.script(Answer::with(ok("three")));
    QNetworkReply* third = fetch(QStringLiteral("/3"));
    EXPECT_EQ(third->error(), QNetworkReply::NoError);
    EXPECT_EQ(third->readAll(), "three");
    EXPECT_EQ(server.connections, 2);
    EXPECT_EQ(server.requests.size(), 4);

    // On a fresh connection the same thing is the server's answer: nothing is sent twice.
    FakeServer other;
    other.script(Answer::hangUp());
    QNetworkReply* lost = session.get(QNetworkRequest(other.url(QStringLiteral("/"))));
    ASSERT_TRUE(waitFinished(lost));
    EXPECT_EQ(lost->error(), QNetworkReply::RemoteHostClosedError);
    EXPECT_EQ(other.requests.size(), 1);
}

TEST_F(HttpSessionTest, ParallelRequestsUseSeparateConnections)
{
    server.script(Answer::with(ok("same")));
    server.script(Answer::with(ok("same")));
    QNetworkReply* a = get(QStringLiteral("/a"));
    QNetworkReply* b = get(QStringLiteral("/b"));
    ASSERT_TRUE(waitFinished(a));
    ASSERT_TRUE(waitFinished(b));
    EXPECT_EQ(a->readAll() + b->readAll(), "samesame");
    EXPECT_EQ(server.connections, 2);
}

// --- Redirects ------------------------------------------------------------------------------

TEST_F(HttpSessionTest, FollowsRedirectsLikeABrowser)
{
    server.script(Answer::with("HTTP/1.1 302 Found\r\nLocation: /b?x=1\r\nContent-Length: 3\r\n\r\n"
                               "moo"));
    server.script(Answer::with(ok("final")));
    QNetworkReply* reply = get(QStringLiteral("/a"));
    QSignalSpy redirected(reply, &QNetworkReply::redirected);
    ASSERT_TRUE(waitFinished(reply));
    EXPECT_EQ(reply->error(), QNetworkReply::NoError);
    EXPECT_EQ(statusOf(reply), 200);
    EXPECT_EQ(reply->readAll(), "final");
    EXPECT_EQ(reply->url(), server.url(QStringLiteral("/b?x=1")));
    EXPECT_EQ(redirected.size(), 1);
    ASSERT_EQ(server.requests.size(), 2);
    EXPECT_TRUE(server.requests[1].startsWith("GET /b?x=1 HTTP/1.1\r\n"));

    // A POST answered by 302 continues as a bodiless GET; 307 keeps method and body.
    server.script(
        Answer::with("HTTP/1.1 302 Found\r\nLocation: /done\r\nContent-Length: 0\r\n\r\n"));
    server.script(Answer::with(ok("done")));
    server.script(Answer::with("HTTP/1.1 307 Temporary Redirect\r\nLocation: /again\r\n"
                               "Content-Length: 0\r\n\r\n"));
    server.script(Answer::with(ok("again")));
    QNetworkRequest form(server.url(QStringLiteral("/form")));
    form.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
    EXPECT_EQ(waitFinished(session.post(form, QByteArray("{}"))), true);
    EXPECT_EQ(waitFinished(session.post(form, QByteArray("[]"))), true);
    ASSERT_EQ(server.requests.size(), 6);
    EXPECT_EQ(server.requests[3], "GET /done HTTP/1.1\r\nHost: " + server.host() + "\r\n\r\n");
    EXPECT_EQ(server.requests[5], "POST /again HTTP/1.1\r\nHost: " + server.host() +
                                      "\r\nContent-Type: application/json\r\n"
                                      "Content-Length: 2\r\n\r\n[]");
    EXPECT_EQ(server.connections, 1);
}

TEST_F(HttpSessionTest, ARedirectToAnotherSchemeEndsTheChain)
{
    server.script(Answer::with("HTTP/1.1 302 Found\r\nLocation: velm://auth/done?code=42\r\n"
                               "Content-Length: 0\r\n\r\n"));
    QNetworkReply* reply = fetch(QStringLiteral("/auth/start"));
    EXPECT_EQ(reply->error(), QNetworkReply::NoError);
    EXPECT_EQ(statusOf(reply), 302);
    EXPECT_EQ(reply->rawHeader("Location"), "velm://auth/done?code=42");
    EXPECT_EQ(reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl(),
              QUrl(QStringLiteral("velm://auth/done?code=42")));
    EXPECT_EQ(server.requests.size(), 1);
}

TEST_F(HttpSessionTest, StopsAfterTenRedirectsAndKeepsCredentialsAtHome)
{
    for (int i = 0; i < 11; ++i)
        server.script(Answer::with("HTTP/1.1 301 Moved\r\nLocation: /loop\r\nContent-Length: "
                                   "0\r\n\r\n"));
    QNetworkReply* looping = fetch(QStringLiteral("/loop"));
    EXPECT_EQ(looping->error(), QNetworkReply::TooManyRedirectsError);
    EXPECT_EQ(server.requests.size(), 11);

    FakeServer elsewhere;
    elsewhere.script(Answer::with(ok("there")));
    server.script(Answer::with(
        "HTTP/1.1 302 Found\r\nLocation: " + elsewhere.url(QStringLiteral("/x")).toEncoded() +
        "\r\nContent-Length: 0\r\n\r\n"));
    QNetworkRequest request(server.url(QStringLiteral("/away")));
    request.setRawHeader("Authorization", "Bearer secret");
    request.setRawHeader("x-vl-client", "ios");
    QNetworkReply* moved = session.get(request);
    ASSERT_TRUE(waitFinished(moved));
    EXPECT_EQ(moved->readAll(), "there");
    ASSERT_EQ(elsewhere.requests.size(), 1);
    EXPECT_EQ(elsewhere.requests[0],
              "GET /x HTTP/1.1\r\nHost: " + elsewhere.host() + "\r\nx-vl-client: ios\r\n\r\n");
}

// --- Time-out and cancelling ----------------------------------------------------------------

TEST_F(HttpSessionTest, TimesOutOnlyWhenTheConnectionFallsSilent)
{
    server.script(Answer::silence());
    QNetworkRequest request(server.url(QStringLiteral("/silent")));
    request.setTransferTimeout(300);
    QElapsedTimer clock;
    clock.start();
    QNetworkReply* silent = session.get(request);
    ASSERT_TRUE(waitFinished(silent));
    EXPECT_EQ(silent->error(), QNetworkReply::TimeoutError);
    EXPECT_GE(clock.elapsed(), 280);
    EXPECT_LT(clock.elapsed(), 2000);

    // Slow but steady: 6 pieces 150 ms apart outlast the time-out without tripping it.
    const QByteArray wire = ok("steady");
    Answer trickle;
    trickle.gapMs = 150;
    for (qsizetype at = 0; at < wire.size(); at += wire.size() / 5)
        trickle.pieces.append(wire.mid(at, wire.size() / 5));
    server.script(trickle);
    QNetworkRequest steady(server.url(QStringLiteral("/steady")));
    steady.setTransferTimeout(300);
    QNetworkReply* slow = session.get(steady);
    ASSERT_TRUE(waitFinished(slow));
    EXPECT_EQ(slow->error(), QNetworkReply::NoError);
    EXPECT_EQ(slow->readAll(), "steady");
}

TEST_F(HttpSessionTest, AbortFinishesOnceAtAnyMoment)
{
    auto expectCancelled = [](QNetworkReply* reply, QSignalSpy& finished) {
        EXPECT_TRUE(reply->isFinished());
        EXPECT_EQ(reply->error(), QNetworkReply::OperationCanceledError);
        QTest::qWait(50);
        EXPECT_EQ(finished.size(), 1);
    };

    QNetworkReply* early = get(QStringLiteral("/early"));
    QSignalSpy earlyFinished(early, &QNetworkReply::finished);
    early->abort();
    expectCancelled(early, earlyFinished);
    EXPECT_TRUE(server.requests.isEmpty());

    server.script(Answer::silence());
    QNetworkReply* waiting = get(QStringLiteral("/waiting"));
    QSignalSpy waitingFinished(waiting, &QNetworkReply::finished);
    ASSERT_TRUE(server.waitForRequests(1));
    waiting->abort();
    waiting->abort();
    expectCancelled(waiting, waitingFinished);

    server.script(Answer{{"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nab", "cdefghij"},
                         Answer::Then::KeepOpen,
                         2000});
    QNetworkReply* reading = get(QStringLiteral("/reading"));
    QSignalSpy readingFinished(reading, &QNetworkReply::finished);
    QObject::connect(reading, &QNetworkReply::readyRead, reading, [reading] { reading->abort(); });
    ASSERT_TRUE(readingFinished.wait(1000));
    expectCancelled(reading, readingFinished);

    // An aborted exchange leaves nothing behind: the next request still works.
    server.script(Answer::with(ok("fine")));
    EXPECT_EQ(fetch(QStringLiteral("/after"))->readAll(), "fine");
}

TEST_F(HttpSessionTest, WorksWithCoroutines)
{
    server.script(Answer::with(ok("awaited")));
    auto run = [](QNetworkAccessManager* manager, QUrl url) -> QCoro::Task<QByteArray> {
        QNetworkReply* reply = co_await manager->get(QNetworkRequest(url));
        reply->deleteLater();
        co_return reply->readAll();
    };
    EXPECT_EQ(QCoro::waitFor(run(&session, server.url(QStringLiteral("/co")))), "awaited");
}

// --- Cache ----------------------------------------------------------------------------------

class HttpSessionCacheTest : public HttpSessionTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        auto* cache = new QNetworkDiskCache;
        cache->setCacheDirectory(folder.path());
        cache->setMaximumCacheSize(160 * 1024 * 1024);
        session.setCache(cache);
    }

    QNetworkReply* fetchWith(const QString& path, QNetworkRequest::CacheLoadControl control)
    {
        QNetworkRequest request(server.url(path));
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, control);
        QNetworkReply* reply = session.get(request);
        EXPECT_TRUE(waitFinished(reply));
        return reply;
    }

    QTemporaryDir folder;
};

TEST_F(HttpSessionCacheTest, AFreshAnswerIsServedWithoutTheNetwork)
{
    server.script(Answer::with(ok("first", "Cache-Control: max-age=60\r\n")));
    QNetworkReply* network = fetch(QStringLiteral("/config"));
    EXPECT_FALSE(fromCache(network));
    EXPECT_EQ(network->readAll(), "first");

    QNetworkReply* cached = fetch(QStringLiteral("/config"));
    EXPECT_EQ(cached->error(), QNetworkReply::NoError);
    EXPECT_TRUE(fromCache(cached));
    EXPECT_EQ(statusOf(cached), 200);
    EXPECT_EQ(cached->readAll(), "first");
    EXPECT_EQ(server.requests.size(), 1);
    EXPECT_EQ(server.connections, 1);

    // A fresh read goes to the network and its answer replaces the stored one.
    server.script(Answer::with(ok("second", "Cache-Control: max-age=60\r\n")));
    QNetworkReply* fresh = fetchWith(QStringLiteral("/config"), QNetworkRequest::AlwaysNetwork);
    EXPECT_FALSE(fromCache(fresh));
    EXPECT_EQ(fresh->readAll(), "second");
    EXPECT_EQ(server.requests.size(), 2);
    EXPECT_FALSE(server.requests[1].contains("If-"));
    EXPECT_EQ(fetch(QStringLiteral("/config"))->readAll(), "second");
    EXPECT_EQ(server.requests.size(), 2);

    // An unsafe request to the same URL makes the stored answer stale.
    server.script(Answer::with(ok("{}")));
    server.script(Answer::with(ok("third", "Cache-Control: max-age=60\r\n")));
    EXPECT_TRUE(waitFinished(
        session.post(QNetworkRequest(server.url(QStringLiteral("/config"))), QByteArray("{}"))));
    EXPECT_EQ(fetch(QStringLiteral("/config"))->readAll(), "third");
    EXPECT_EQ(server.requests.size(), 4);
}

TEST_F(HttpSessionCacheTest, FreshnessCountsFromTheAnswersDate)
{
    const auto httpDate = [](qint64 secondsFromNow) {
        return QLocale::c()
            .toString(QDateTime::currentDateTimeUtc().addSecs(secondsFromNow),
                      QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"))
            .toLatin1();
    };
    // Ten minutes old with a minute to live: already stale when it arrives.
    server.script(
        Answer::with(ok("aged", "Date: " + httpDate(-600) + "\r\nCache-Control: max-age=60\r\n")));
    server.script(Answer::with(ok("aged")));
    // Expires an hour after its Date: fresh.
    server.script(Answer::with(
        ok("dated", "Date: " + httpDate(-600) + "\r\nExpires: " + httpDate(3000) + "\r\n")));
    fetch(QStringLiteral("/aged"));
    EXPECT_FALSE(fromCache(fetch(QStringLiteral("/aged"))));
    fetch(QStringLiteral("/dated"));
    EXPECT_TRUE(fromCache(fetch(QStringLiteral("/dated"))));
    EXPECT_EQ(server.requests.size(), 3);
}

TEST_F(HttpSessionCacheTest, AStaleAnswerIsRevalidated)
{
    server.script(Answer::with(ok("tagged", "Cache-Control: no-cache\r\nETag: \"v1\"\r\n")));
    server.script(Answer::with("HTTP/1.1 304 Not Modified\r\nETag: \"v1\"\r\n\r\n"));
    fetch(QStringLiteral("/tagged"));
    QNetworkReply* confirmed = fetch(QStringLiteral("/tagged"));
    EXPECT_EQ(confirmed->error(), QNetworkReply::NoError);
    EXPECT_EQ(statusOf(confirmed), 200);
    EXPECT_TRUE(fromCache(confirmed));
    EXPECT_EQ(confirmed->readAll(), "tagged");
    ASSERT_EQ(server.requests.size(), 2);
    EXPECT_TRUE(server.requests[1].endsWith("If-None-Match: \"v1\"\r\n\r\n"));

    // A changed resource comes back whole and replaces the stored answer.
    server.script(Answer::with(ok("changed", "Cache-Control: no-cache\r\nETag: \"v2\"\r\n")));
    server.script(Answer::with("HTTP/1.1 304 Not Modified\r\n\r\n"));
    EXPECT_EQ(fetch(QStringLiteral("/tagged"))->readAll(), "changed");
    EXPECT_EQ(fetch(QStringLiteral("/tagged"))->readAll(), "changed");
    EXPECT_TRUE(server.requests[3].contains("If-None-Match: \"v2\"\r\n"));

    const QByteArray modified = "Wed, 21 Oct 2015 07:28:00 GMT";
    server.script(Answer::with(ok("dated", "Last-Modified: " + modified + "\r\nExpires: 0\r\n")));
    server.script(Answer::with("HTTP/1.1 304 Not Modified\r\n\r\n"));
    fetch(QStringLiteral("/dated"));
    EXPECT_EQ(fetch(QStringLiteral("/dated"))->readAll(), "dated");
    EXPECT_TRUE(server.requests[5].contains("If-Modified-Since: " + modified + "\r\n"));
}

TEST_F(HttpSessionCacheTest, StoresOnlyWhatItMayAndHonoursTheLoadControl)
{
    QNetworkReply* nothing = fetchWith(QStringLiteral("/none"), QNetworkRequest::AlwaysCache);
    EXPECT_EQ(nothing->error(), QNetworkReply::ContentNotFoundError);
    EXPECT_TRUE(server.requests.isEmpty());

    server.script(Answer::with(ok("secret", "Cache-Control: no-store, max-age=60\r\n")));
    server.script(Answer::with(ok("secret")));
    fetch(QStringLiteral("/private"));
    fetch(QStringLiteral("/private"));
    EXPECT_EQ(server.requests.size(), 2);

    // PreferCache takes a stored answer even when it is stale.
    server.script(Answer::with(ok("old", "Cache-Control: max-age=0\r\nETag: \"o\"\r\n")));
    fetch(QStringLiteral("/old"));
    QNetworkReply* preferred = fetchWith(QStringLiteral("/old"), QNetworkRequest::PreferCache);
    EXPECT_TRUE(fromCache(preferred));
    EXPECT_EQ(preferred->readAll(), "old");
    EXPECT_EQ(server.requests.size(), 3);

    // An answer that varies on Authorization serves only the same credentials.
    server.script(Answer::with(ok("mine", "Cache-Control: max-age=60\r\nVary: Authorization\r\n")));
    server.script(
        Answer::with(ok("theirs", "Cache-Control: max-age=60\r\nVary: Authorization\r\n")));
    QNetworkRequest mine(server.url(QStringLiteral("/me")));
    mine.setRawHeader("Authorization", "Bearer a");
    QNetworkRequest theirs = mine;
    theirs.setRawHeader("Authorization", "Bearer b");
    QNetworkReply* first = session.get(mine);
    ASSERT_TRUE(waitFinished(first));
    QNetworkReply* second = session.get(theirs);
    ASSERT_TRUE(waitFinished(second));
    EXPECT_EQ(second->readAll(), "theirs");
    EXPECT_FALSE(fromCache(second));
    EXPECT_EQ(server.requests.size(), 5);
}

// --- TLS ------------------------------------------------------------------------------------

// A self-signed certificate for localhost and 127.0.0.1, valid for a century.
const char testCertificate[] = R"(-----BEGIN CERTIFICATE-----
MIIBmjCCAUGgAwIBAgIUMK8VmRJBUICXAu+61a/1d2plkOowCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJbG9jYWxob3N0MCAXDTI2MTEyMjEyNTcxM1oYDzIxMjYxMDI5
MTI1NzEzWjAUMRIwEAYDVQQDDAlsb2NhbGhvc3QwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAASn7/H4IThQqvfosVXiu2JP5hBvBp+/AgJ2+GyF+QVmI0MjlviT7+Zf
6NPwy4avFB+llBRMEa1bxEq6NK5HM8rNo28wbTAdBgNVHQ4EFgQUq0z2GmitHyih
xNH54s4bfl5nVL0wHwYDVR0jBBgwFoAUq0z2GmitHyihxNH54s4bfl5nVL0wDwYD
VR0TAQH/BAUwAwEB/zAaBgNVHREEEzARgglsb2NhbGhvc3SHBH8AAAEwCgYIKoZI
zj0EAwIDRwAwRAIgK1CNyg+qLlopEN20U15vE829UTKlfNMakEeWZ8PrAYICICWv
CswxpbTtkgDvet27Q6GnFdC6qw+t8HKfhOEgV3Qp
-----END CERTIFICATE-----
)";
const char testKey[] = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgBufEFJkLa2p+DhMK
Mox2Si938TzJWCR9NgA3B+XoanehRANCAASn7/H4IThQqvfosVXiu2JP5hBvBp+/
AgJ2+GyF+QVmI0MjlviT7+Zf6NPwy4avFB+llBRMEa1bxEq6NK5HM8rN
-----END PRIVATE KEY-----
)";

QSslServer* tlsServer()
{
    auto* server = new QSslServer;
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(QByteArray(testCertificate)));
    configuration.setPrivateKey(QSslKey(QByteArray(testKey), QSsl::Ec));
    server->setSslConfiguration(configuration);
    return server;
}

TEST(HttpSessionTlsTest, VerifiesTheServerUnlessTheCallerSaysOtherwise)
{
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "no TLS backend";
    vl::HttpSession session;
    FakeServer server(tlsServer());
    for (int i = 0; i < 2; ++i)
        server.script(Answer::with(ok("secure")));
    const QUrl url = server.url(QStringLiteral("/s"), QStringLiteral("https"));

    QNetworkReply* untrusted = session.get(QNetworkRequest(url));
    QSignalSpy sslErrors(untrusted, &QNetworkReply::sslErrors);
    ASSERT_TRUE(waitFinished(untrusted));
    EXPECT_EQ(untrusted->error(), QNetworkReply::SslHandshakeFailedError);
    EXPECT_EQ(sslErrors.size(), 1);

    QNetworkRequest trusting(url);
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificate(QSslCertificate(QByteArray(testCertificate)));
    trusting.setSslConfiguration(configuration);
    QNetworkReply* trusted = session.get(trusting);
    ASSERT_TRUE(waitFinished(trusted));
    EXPECT_EQ(trusted->error(), QNetworkReply::NoError);
    EXPECT_EQ(trusted->readAll(), "secure");

    QNetworkReply* ignoring = session.get(QNetworkRequest(url));
    QObject::connect(ignoring, &QNetworkReply::sslErrors, ignoring,
                     [ignoring] { ignoring->ignoreSslErrors(); });
    ASSERT_TRUE(waitFinished(ignoring));
    EXPECT_EQ(ignoring->error(), QNetworkReply::NoError);
    EXPECT_EQ(ignoring->readAll(), "secure");
    EXPECT_EQ(server.requests.size(), 2);
}

} // namespace
