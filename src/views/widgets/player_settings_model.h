#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

class MediaPlayer;
class PlayerRepository;
class StorageRepository;

// The control bar's settings panel: playback speed, picture-in-picture corner, subtitle size
// and aspect. The corner and the subtitle size are stored for the next player; speed and
// aspect start afresh with every player.
class PlayerSettingsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its control bar")
    Q_PROPERTY(bool open READ isOpen WRITE setOpen NOTIFY openChanged)
    Q_PROPERTY(double speed READ speed NOTIFY changed)
    Q_PROPERTY(int pictureCorner READ pictureCorner NOTIFY changed)
    Q_PROPERTY(double subtitleSize READ subtitleSize NOTIFY changed)
    Q_PROPERTY(int aspect READ aspect NOTIFY changed)
public:
    static constexpr double MIN_SUBTITLE_SLIDER = 20;
    static constexpr double MAX_SUBTITLE_SLIDER = 100;

    struct Callbacks {
        std::function<void(double size)> onSubtitleSize;
        std::function<void(bool fourByThree)> onAspectChange;
    };

    // Reads the stored corner and subtitle size.
    PlayerSettingsModel(MediaPlayer* player, PlayerRepository& repository,
                        StorageRepository& storage, Callbacks callbacks, QObject* parent = nullptr);

    bool isOpen() const { return m_open; }
    void setOpen(bool open);
    Q_INVOKABLE void close() { setOpen(false); }

    // Each choice closes the panel; the slider keeps it open.
    Q_INVOKABLE void chooseSpeed(double speed);
    Q_INVOKABLE void choosePictureCorner(int corner);
    Q_INVOKABLE void setSubtitleSizeFromSlider(double size);
    Q_INVOKABLE void chooseAspect(int aspect);

    double speed() const { return m_speed; }
    int pictureCorner() const { return m_pictureCorner; }
    double subtitleSize() const { return m_subtitleSize; }
    // 0 for 16 : 9, 1 for 4 : 3.
    int aspect() const { return m_aspect; }

    // "44.0", "100.0", "27.5": the stored form of a subtitle size.
    static QString subtitleSizeText(double size);

signals:
    void openChanged();
    void changed();

private:
    QPointer<MediaPlayer> m_player;
    StorageRepository& m_storage;
    Callbacks m_callbacks;
    bool m_open = false;
    double m_speed = 1.0;
    int m_pictureCorner = 0;
    double m_subtitleSize = 40;
    int m_aspect = 0;
};
