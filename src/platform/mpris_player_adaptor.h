/*
 * Declares the object through which Qt exports the player interface to D-Bus. The property, slot
 * and signal names are the names seen on the bus, so renaming one breaks clients even though the
 * program still compiles.
 */
#pragma once

#if defined(VELMORA_HAVE_DBUS)

#include <QDBusAbstractAdaptor>
#include <QDBusObjectPath>
#include <QVariantMap>

class SystemMediaControls;

// org.mpris.MediaPlayer2.Player: the controls the desktop and the media keys use. Requests
// become the controls' signals; properties read the state the player fed in. The speed is
// not offered (the rate stays 1).
class MprisPlayerAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
    Q_PROPERTY(double Rate READ rate WRITE setRate)
    Q_PROPERTY(double MinimumRate READ rate)
    Q_PROPERTY(double MaximumRate READ rate)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(double Volume READ volume WRITE setVolume)
    Q_PROPERTY(qlonglong Position READ position)
    Q_PROPERTY(bool CanGoNext READ canGoNext)
    Q_PROPERTY(bool CanGoPrevious READ canGoPrevious)
    Q_PROPERTY(bool CanPlay READ canPlay)
    Q_PROPERTY(bool CanPause READ canPause)
    Q_PROPERTY(bool CanSeek READ canSeek)
    Q_PROPERTY(bool CanControl READ canControl)
public:
    MprisPlayerAdaptor(QObject* busObject, SystemMediaControls& controls);

    QString playbackStatus() const;
    // Backs Rate, MinimumRate and MaximumRate alike, so clients see a range of exactly 1.0 to 1.0.
    double rate() const { return 1.0; }
    // Keeps Rate writable on the bus, but a written value is ignored and the next read still gives
    // 1.0.
    void setRate(double) {}
    QVariantMap metadata() const;
    double volume() const;
    void setVolume(double volume);
    qlonglong position() const;
    bool canGoNext() const;
    bool canGoPrevious() const;
    // Matches Play(), which emits its request without checking an ability.
    bool canPlay() const { return true; }
    bool canPause() const;
    bool canSeek() const;
    bool canControl() const { return true; }

public slots:
    void Next();
    void Previous();
    void Pause();
    void PlayPause();
    void Stop();
    void Play();
    void Seek(qlonglong offset);
    void SetPosition(const QDBusObjectPath& trackId, qlonglong position);
    // Does nothing, in line with the root interface, which lists no supported URI schemes.
    void OpenUri(const QString&) {}

signals:
    void Seeked(qlonglong position);

private:
    // Not owned: the controls must outlive this adaptor.
    SystemMediaControls& m_controls;
};

#endif
