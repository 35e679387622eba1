#pragma once

#include "media_player.h"

#include <QPointer>
#include <QQuickFramebufferObject>

#include <memory>

class MpvCore;
class MpvPlayer;

// Draws the video of an MpvPlayer through mpv's render API (OpenGL; the application forces
// the OpenGL scene graph before any window exists).
//
// The render context is created lazily on the render thread, when the item gets its
// framebuffer (so the item needs a size), and only then may the player open its item. mpv's
// update callback only queues update() on the GUI thread. Teardown on the render thread:
// clear the update callback, free the render context with the GL context current, give back
// the render slot, then let go of the handle, which the last owner destroys.
//
// Another player type (a test fake) draws nothing; the area stays black.
class MpvVideoItem : public QQuickFramebufferObject {
    Q_OBJECT
    Q_PROPERTY(MediaPlayer* player READ player WRITE setPlayer NOTIFY playerChanged)
    Q_PROPERTY(bool rendering READ isRendering NOTIFY renderingChanged)
public:
    explicit MpvVideoItem(QQuickItem* parent = nullptr);
    ~MpvVideoItem() override;

    Renderer* createRenderer() const override;

    MediaPlayer* player() const { return m_player; }
    void setPlayer(MediaPlayer* player);

    // True while this item holds the player's render context.
    bool isRendering() const { return m_rendering; }

    struct Relay;

signals:
    void playerChanged();
    void renderingChanged(bool rendering);

private:
    friend class MpvVideoRenderer;
    void setRendering(bool rendering);

    QPointer<MediaPlayer> m_player;
    std::shared_ptr<MpvCore> m_core; // read by the renderer while the GUI thread waits
    std::shared_ptr<Relay> m_relay;
    QList<QMetaObject::Connection> m_playerConnections;
    bool m_rendering = false;
};
