#pragma once

#include <QString>

#include <QList>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

struct mpv_handle;

// Owns one mpv_handle. The player and the video item's renderer share it, so the handle
// outlives the render context whichever side goes first: a renderer frees its render context
// (with its GL context current) before it lets go of the core, and the last owner destroys
// the handle. mpv_terminate_destroy waits for mpv's threads, so it runs on a pool thread,
// never on the GUI or render thread.
//
// There can be only one render context per handle: a renderer takes the render slot before it
// creates one and gives it back after freeing it.
//
// Requests to the handle go through the core, which keeps them in order across threads: those
// made before mpv_initialize wait for it, and an open's requests can be held until a render
// context exists. The renderer sends those from the render thread the moment it has created
// the context, without a round trip through the GUI thread (which Qt keeps busy drawing a new
// window's first frames).
class MpvLogAnchor;

class MpvCore {
public:
    // null with a message when mpv cannot be created (for example a non-C LC_NUMERIC).
    static std::shared_ptr<MpvCore> create(QString* error);
    ~MpvCore();
    MpvCore(const MpvCore&) = delete;
    MpvCore& operator=(const MpvCore&) = delete;

    mpv_handle* handle() const { return m_handle; }

    // Called on the event thread right before this handle's mpv_initialize (see mpv_core.cpp).
    void initializeLogAnchor();

    // Only asynchronous mpv calls: it runs under the core's lock, on whichever thread sends it.
    using Request = std::function<void(mpv_handle*)>;

    // Set once mpv_initialize has succeeded (render contexts need an initialised handle).
    bool isInitialized() const { return m_initialized.load(); }
    // On the event thread right after mpv_initialize: sends the requests that waited for it.
    void markInitialized();
    // mpv_initialize failed: waiting and later requests are dropped.
    void markFailed();

    // Runs the request now, or once mpv is initialised.
    void send(Request request);
    // Sends the requests once mpv is initialised and a render context exists, replacing any
    // held before. When they have to wait, `meanwhile` (if any) is sent at once. Returns
    // whether they were sent now.
    bool sendWhenRendering(QList<Request> requests, Request meanwhile = {});
    // Drops the held requests; true when there were any, none of which reached mpv.
    bool dropHeld();

    // Called (from any thread, under the core's lock) when the render context appears or
    // goes: the player posts it to its own thread. Cleared by the player before it goes.
    void setRenderListener(std::function<void(bool attached)> listener);

    bool acquireRenderSlot(const void* renderer);
    // The slot's owner has created its render context: video can be opened.
    void announceRenderContext(const void* renderer);
    // Given back after the render context was freed (or never created).
    void releaseRenderSlot(const void* renderer);
    bool hasRenderContext() const;

private:
    MpvCore(mpv_handle* handle, std::shared_ptr<MpvLogAnchor> logAnchor);

    mpv_handle* m_handle = nullptr;
    std::shared_ptr<MpvLogAnchor> m_logAnchor;
    std::atomic<bool> m_initialized{false};
    mutable std::mutex m_mutex;
    const void* m_renderOwner = nullptr;
    bool m_renderAnnounced = false;
    std::function<void(bool)> m_renderListener;
    bool m_failed = false;
    QList<Request> m_beforeStart;
    QList<Request> m_held;
};
