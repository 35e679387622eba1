#include "mpv_core.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <mpv/client.h>

#include <clocale>
#include <cstring>
#include <mutex>
#include <utility>

// FFmpeg's log callback is process-wide. mpv points it at the first mpv instance, and once that
// instance is destroyed it prints FFmpeg's messages of every level to standard error, stream
// addresses (with the panel's credentials) among them: "Opening 'http://...' for reading".
// A silent instance, created and initialised before any player's and let go only after the
// last player's handle is destroyed, keeps those messages in mpv's own log, which goes nowhere.
class MpvLogAnchor {
public:
    static std::shared_ptr<MpvLogAnchor> acquire() {
        std::lock_guard lock(s_mutex);
        if (auto anchor = s_current.lock())
            return anchor;
        mpv_handle* handle = mpv_create();
        if (!handle)
            return nullptr;
        for (const char* name :
             {"config", "terminal", "load-scripts", "ytdl", "osc", "input-default-bindings"})
            mpv_set_option_string(handle, name, "no");
        mpv_set_option_string(handle, "idle", "yes");
        auto anchor = std::shared_ptr<MpvLogAnchor>(new MpvLogAnchor(handle));
        s_current = anchor;
        // While the program runs the anchor stays, even between players: a new anchor made
        // while the old one is still being destroyed would not take the callback over.
        if (QCoreApplication::instance()) {
            s_held = anchor;
            static bool registered = false;
            if (!std::exchange(registered, true))
                qAddPostRoutine([] {
                    // Destroyed on the pool like the players' handles, which the application
                    // object waits for right after its post routines.
                    std::lock_guard lock(s_mutex);
                    QThreadPool::globalInstance()->start(
                        [anchor = std::exchange(s_held, nullptr)]() mutable { anchor.reset(); });
                });
        }
        return anchor;
    }

    void initialize() {
        std::lock_guard lock(m_mutex);
        if (!std::exchange(m_initialized, true))
            mpv_initialize(m_handle);
    }

    ~MpvLogAnchor() { mpv_terminate_destroy(m_handle); }

private:
    explicit MpvLogAnchor(mpv_handle* handle)
        : m_handle(handle) {}

    static inline std::mutex s_mutex;
    static inline std::weak_ptr<MpvLogAnchor> s_current;
    static inline std::shared_ptr<MpvLogAnchor> s_held;

    mpv_handle* m_handle;
    std::mutex m_mutex;
    bool m_initialized = false;
};

std::shared_ptr<MpvCore> MpvCore::create(QString* error) {
    const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
    if (numeric && std::strcmp(numeric, "C") != 0) {
        // mpv refuses to start and would only say so on standard error.
        if (error)
            *error = QStringLiteral("mpv needs LC_NUMERIC=C (found %1)")
                         .arg(QString::fromLocal8Bit(numeric));
        return nullptr;
    }
    std::shared_ptr<MpvLogAnchor> logAnchor = MpvLogAnchor::acquire(); // before the player's
    mpv_handle* handle = mpv_create();
    if (!handle) {
        if (error)
            *error = QStringLiteral("mpv could not be created");
        return nullptr;
    }
    return std::shared_ptr<MpvCore>(new MpvCore(handle, std::move(logAnchor)));
}

MpvCore::MpvCore(mpv_handle* handle, std::shared_ptr<MpvLogAnchor> logAnchor)
    : m_handle(handle)
    , m_logAnchor(std::move(logAnchor)) {}

MpvCore::~MpvCore() {
    mpv_handle* handle = m_handle;
    // The log anchor goes after the handle (the lambda lets go of it after destroying).
    auto destroy = [handle, anchor = std::move(m_logAnchor)]() mutable {
        mpv_terminate_destroy(handle);
        anchor.reset();
    };
    if (!QCoreApplication::instance()) { // past the end of the program: nobody waits any more
        destroy();
        return;
    }
    // The global pool is waited for when the application object goes, so no handle is left
    // half-destroyed at exit.
    QThreadPool::globalInstance()->start(std::move(destroy));
}

void MpvCore::initializeLogAnchor() {
    if (m_logAnchor)
        m_logAnchor->initialize();
}

void MpvCore::markInitialized() {
    std::lock_guard lock(m_mutex);
    for (const Request& request : std::exchange(m_beforeStart, {}))
        request(m_handle);
    m_initialized.store(true);
}

void MpvCore::markFailed() {
    std::lock_guard lock(m_mutex);
    m_failed = true;
    m_beforeStart.clear();
    m_held.clear();
}

void MpvCore::send(Request request) {
    std::lock_guard lock(m_mutex);
    if (m_failed)
        return;
    if (m_initialized.load())
        request(m_handle);
    else
        m_beforeStart << std::move(request);
}

bool MpvCore::sendWhenRendering(QList<Request> requests, Request meanwhile) {
    std::lock_guard lock(m_mutex);
    if (m_failed)
        return false;
    if (m_initialized.load() && m_renderAnnounced) {
        m_held.clear();
        for (const Request& request : requests)
            request(m_handle);
        return true;
    }
    if (meanwhile) {
        if (m_initialized.load())
            meanwhile(m_handle);
        else
            m_beforeStart << std::move(meanwhile);
    }
    m_held = std::move(requests);
    return false;
}

bool MpvCore::dropHeld() {
    std::lock_guard lock(m_mutex);
    return !std::exchange(m_held, {}).isEmpty();
}

void MpvCore::setRenderListener(std::function<void(bool)> listener) {
    std::lock_guard lock(m_mutex);
    m_renderListener = std::move(listener);
}

bool MpvCore::acquireRenderSlot(const void* renderer) {
    std::lock_guard lock(m_mutex);
    if (m_renderOwner && m_renderOwner != renderer)
        return false;
    m_renderOwner = renderer;
    return true;
}

void MpvCore::announceRenderContext(const void* renderer) {
    std::lock_guard lock(m_mutex);
    if (m_renderOwner != renderer || m_renderAnnounced)
        return;
    m_renderAnnounced = true;
    // Renderers only create a context on an initialised handle, so nothing waits before these.
    for (const Request& request : std::exchange(m_held, {}))
        request(m_handle);
    if (m_renderListener)
        m_renderListener(true);
}

void MpvCore::releaseRenderSlot(const void* renderer) {
    std::lock_guard lock(m_mutex);
    if (m_renderOwner != renderer)
        return;
    m_renderOwner = nullptr;
    m_renderAnnounced = false;
    // Also tells a renderer waiting for the slot that it is free.
    if (m_renderListener)
        m_renderListener(false);
}

bool MpvCore::hasRenderContext() const {
    std::lock_guard lock(m_mutex);
    return m_renderAnnounced;
}
