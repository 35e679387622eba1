#include "mpv_video_item.h"

#include "mpv_core.h"
#include "mpv_player.h"

#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QQuickOpenGLUtils>
#include <QQuickWindow>

#include <mpv/render_gl.h>

#include <atomic>
#include <mutex>

Q_DECLARE_LOGGING_CATEGORY(lcMedia)

// What mpv's update callback and the renderer may reach from other threads: the item, while
// it lives. The item clears the pointer first thing in its destructor, under the lock the
// callers hold, so a post never reaches a destroyed item.
struct MpvVideoItem::Relay {
    std::mutex mutex;
    MpvVideoItem* item = nullptr;
    // mpv has asked for a redraw that no render has served yet.
    std::atomic<bool> redrawWanted{false};

    void requestUpdate() {
        redrawWanted.store(true);
        std::lock_guard lock(mutex);
        if (item)
            QMetaObject::invokeMethod(
                item,
                [this, target = item] {
                    // A window frame drawn meanwhile may have served it already.
                    if (redrawWanted.load())
                        target->update();
                },
                Qt::QueuedConnection);
    }
    void reportRendering(bool rendering) {
        std::lock_guard lock(mutex);
        if (MpvVideoItem* target = item)
            QMetaObject::invokeMethod(
                target, [target, rendering] { target->setRendering(rendering); },
                Qt::QueuedConnection);
    }
};

// Lives on the render thread.
class MpvVideoRenderer : public QQuickFramebufferObject::Renderer {
public:
    explicit MpvVideoRenderer(std::shared_ptr<MpvVideoItem::Relay> relay)
        : m_relay(std::move(relay)) {}

    ~MpvVideoRenderer() override {
        QObject::disconnect(m_beforeRendering);
        release();
    }

    void synchronize(QQuickFramebufferObject* item) override {
        // The GUI thread is blocked here, so the item's fields can be read.
        auto* video = static_cast<MpvVideoItem*>(item);
        if (video->m_core != m_core) {
            release();
            m_core = video->m_core;
        }
        if (video->window() != m_window) {
            QObject::disconnect(m_beforeRendering);
            m_window = video->window();
            if (m_window)
                m_beforeRendering = QObject::connect(m_window, &QQuickWindow::beforeRendering,
                                                     [this] { drawPendingFrame(); });
        }
    }

    QOpenGLFramebufferObject* createFramebufferObject(const QSize& size) override {
        attach();
        return new QOpenGLFramebufferObject(size);
    }

    void render() override {
        attach();
        QOpenGLFramebufferObject* fbo = framebufferObject();
        if (!m_context) {
            QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();
            gl->glClearColor(0, 0, 0, 1);
            gl->glClear(GL_COLOR_BUFFER_BIT);
            return;
        }
        m_relay->redrawWanted.store(false);
        draw(fbo);
    }

private:
    void draw(QOpenGLFramebufferObject* fbo) {
        mpv_opengl_fbo target{int(fbo->handle()), fbo->width(), fbo->height(), 0};
        int flipY = 0;
        // Never held until the frame's display time: the render thread draws the whole window.
        int block = 0;
        mpv_render_param params[] = {{MPV_RENDER_PARAM_OPENGL_FBO, &target},
                                     {MPV_RENDER_PARAM_FLIP_Y, &flipY},
                                     {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &block},
                                     {MPV_RENDER_PARAM_INVALID, nullptr}};
        mpv_render_context_render(m_context, params);
        QQuickOpenGLUtils::resetOpenGLState();
    }

    // Every window frame, on the render thread: a video frame mpv has ready is drawn into this
    // frame even when the item's own update has not got through the GUI thread yet (Qt keeps
    // that thread waiting while a new window draws its first frames), and that update then
    // asks for no further frame.
    void drawPendingFrame() {
        QOpenGLFramebufferObject* fbo = framebufferObject();
        if (!m_context || !fbo || !m_relay->redrawWanted.load())
            return;
        // Other redraws (a new aspect while paused) are left to the item's update.
        if (!(mpv_render_context_update(m_context) & MPV_RENDER_UPDATE_FRAME))
            return;
        // Cleared before drawing: a frame queued after this point asks again.
        m_relay->redrawWanted.store(false);
        m_window->beginExternalCommands();
        draw(fbo);
        m_window->endExternalCommands();
    }

    static void* procAddress(void*, const char* name) {
        QOpenGLContext* context = QOpenGLContext::currentContext();
        return context ? reinterpret_cast<void*>(context->getProcAddress(name)) : nullptr;
    }

    static void onUpdate(void* relay) {
        // Called by mpv from its own threads: only queue a repaint.
        static_cast<MpvVideoItem::Relay*>(relay)->requestUpdate();
    }

    void attach() {
        if (m_context || !m_core || !m_core->isInitialized())
            return;
        if (!m_core->acquireRenderSlot(this))
            return; // another item still has it; its release wakes this one
        mpv_opengl_init_params gl{&MpvVideoRenderer::procAddress, nullptr};
        mpv_render_param params[] = {
            {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_OPENGL)},
            {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &gl},
            {MPV_RENDER_PARAM_INVALID, nullptr}};
        const int status = mpv_render_context_create(&m_context, m_core->handle(), params);
        if (status < 0) {
            qCWarning(lcMedia, "mpv render context: %s", mpv_error_string(status));
            m_context = nullptr;
            m_core->releaseRenderSlot(this);
            m_core.reset(); // no retry on every frame; a new player binding tries again
            return;
        }
        mpv_render_context_set_update_callback(m_context, &MpvVideoRenderer::onUpdate,
                                               m_relay.get());
        m_core->announceRenderContext(this);
        m_relay->reportRendering(true);
    }

    void release() {
        if (m_context) {
            if (!QOpenGLContext::currentContext())
                qCWarning(lcMedia, "freeing the mpv render context without a GL context");
            mpv_render_context_set_update_callback(m_context, nullptr, nullptr);
            mpv_render_context_free(m_context);
            m_context = nullptr;
            m_core->releaseRenderSlot(this);
            m_relay->reportRendering(false);
        }
        m_core.reset();
    }

    std::shared_ptr<MpvVideoItem::Relay> m_relay;
    std::shared_ptr<MpvCore> m_core;
    mpv_render_context* m_context = nullptr;
    QQuickWindow* m_window = nullptr;
    QMetaObject::Connection m_beforeRendering;
};

MpvVideoItem::MpvVideoItem(QQuickItem* parent)
    : QQuickFramebufferObject(parent)
    , m_relay(std::make_shared<Relay>()) {
    m_relay->item = this;
}

MpvVideoItem::~MpvVideoItem() {
    std::lock_guard lock(m_relay->mutex);
    m_relay->item = nullptr;
}

QQuickFramebufferObject::Renderer* MpvVideoItem::createRenderer() const {
    return new MpvVideoRenderer(m_relay);
}

void MpvVideoItem::setPlayer(MediaPlayer* player) {
    if (player == m_player)
        return;
    for (const auto& connection : std::as_const(m_playerConnections))
        disconnect(connection);
    m_playerConnections.clear();
    m_player = player;
    auto* mpv = qobject_cast<MpvPlayer*>(player);
    m_core = mpv ? mpv->core() : nullptr;
    if (mpv) {
        m_playerConnections << connect(mpv, &MpvPlayer::videoOutputChanged, this,
                                       &QQuickItem::update);
        // The player is gone: let go of the handle so it can be destroyed.
        m_playerConnections << connect(mpv, &QObject::destroyed, this, [this] {
            m_core.reset();
            update();
        });
    }
    emit playerChanged();
    update();
}

void MpvVideoItem::setRendering(bool rendering) {
    if (rendering == m_rendering)
        return;
    m_rendering = rendering;
    emit renderingChanged(rendering);
}
