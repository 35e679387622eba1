#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <coroutine>
#include <functional>

class HttpClient;

// One guide address downloaded as a stream: each piece of the answer is handed to `feed` as
// it arrives, and the next is read only when `feed` is done with it, so a guide of any size
// holds no more than the reply's bounded buffer and one piece. Asks conditionally when the
// last answer's validators are given. http and https only, at most 5 redirects and never to
// another scheme; a stalled or dripping answer ends.
class GuideDownload : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        Complete,    // the whole answer was fed
        NotModified, // 304: the guide read last time stands
        Unreachable, // no answer, an HTTP error status, or too slow
        CutShort,    // the answer broke off after some of it had arrived
        Refused,     // not an http or https address, or a redirect to another scheme
        Rejected,    // `feed` turned a piece down
        Cancelled,
    };
    struct Answer {
        Outcome outcome = Outcome::Unreachable;
        int status = 0;
        QString etag, lastModified;
        qint64 received = 0;
        // Why it failed, without the address (which may hold an account).
        QString detail;
    };
    using Feed = std::function<QCoro::Task<bool>(QByteArray piece)>;

    // Pieces of at most this many bytes; the reply buffers at most kBuffered besides.
    static constexpr qint64 kPiece = 1 << 20;
    static constexpr qint64 kBuffered = 4 << 20;

    explicit GuideDownload(HttpClient& client, QObject* parent = nullptr);

    QCoro::Task<Answer> run(QUrl url, QString etag, QString lastModified, Feed feed);
    // Ends the running download; its answer is Cancelled.
    void cancel();
    qint64 received() const { return m_received; }

    // The slowest average pace an answer may keep once kPaceGrace has passed since its first
    // byte: a guide dripping slower than this would never finish.
    static constexpr qint64 kMinBytesPerSecond = 8 * 1024;
    static constexpr int kPaceGraceMs = 60 * 1000;

signals:
    void progressed();

private:
    // Resumes the waiting run once the event loop is back: readyRead and finished often come
    // together, and the reply must not be read inside its own signal.
    struct Wake {
        GuideDownload* download;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> waiting) { download->m_waiting = waiting; }
        void await_resume() const noexcept {}
    };
    void wake();

    HttpClient& m_client;
    std::coroutine_handle<> m_waiting;
    bool m_resumePosted = false;
    bool m_cancelled = false;
    bool m_tooSlow = false;
    bool m_refused = false;
    qint64 m_received = 0;
};
