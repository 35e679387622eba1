#pragma once

#include "blocs/guide/guide_source.h"
#include "models/guide_channel_matcher.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

#include <qcoro/qcorotask.h>

class ContentBloc;
class ContentRepository;
class GuideImport;
class GuideStore;
class StorageRepository;
class TimerSource;
class UtilRepository;

// The programme guide of the selected playlist: where it comes from (the playlist's own
// addresses and the user's), downloading and reading each source into the playlist's guide
// store as the bytes arrive, refreshing it, and what the last read of each source gave.
// One per program; follows the selected playlist.
class GuideFlow : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy NOTIFY progressChanged)
    Q_PROPERTY(QString progressText READ progressText NOTIFY
                   progressChanged) // "12.4 MB, 53,211 programmes"
public:
    GuideFlow(StorageRepository& storage, UtilRepository& util, ContentRepository& repository,
              ContentBloc& content, TimerSource& timers, QObject* parent = nullptr);
    ~GuideFlow() override;

    bool busy() const;
    QString progressText() const;

    GuideStore* store() const;          // the selected playlist's guide store (null when none)
    QList<GuideSource> sources() const; // playlist's own + the user's
    // "3,805 channels, 106,003 programmes, updated 10:42" / a named reason when it failed.
    struct SourceResult {
        QString label;
        QString line;
        bool failed = false;
    };
    QList<SourceResult> results() const;
    Q_INVOKABLE void reload(); // every enabled source, conditional requests
    Q_INVOKABLE void cancel();
    void addUserSource(const QString& addressOrPath);
    void removeUserSource(int index); // index into the user's sources
    void setSourceEnabled(const QString& address, bool enabled);
    // Store + remap + guideChanged.
    void chooseGuideChannel(const QString& channelKey, const QString& guideChannelId);
    QList<GuidePlaylistChannel> playlistChannels() const;

    // The user's offset of this playlist's guide times, in minutes (15-minute steps).
    int offsetMinutes() const;
    void setOffsetMinutes(int minutes);
    // The store's reason codes of a failed read, as the result lines name them.
    static QString reasonText(const QString& reason);
    // A running read has finished (or none runs): for tests and the settings screen.
    bool idle() const { return !busy(); }

signals:
    void progressChanged();
    void sourcesChanged();
    void resultsChanged();
    void guideChanged(); // the store's content or mapping changed: re-read what is shown
    void idleChanged();  // a run of reads ended

private:
    void followLoaded();
    QCoro::Task<void> openStore(QString playlistId);
    void followChannels();
    void stopAll();
    void refreshStale(bool force);
    void enqueue(const QList<GuideSource>& sources);
    void remap();
    QCoro::Task<void> remapTask();
    QCoro::Task<void> runQueue();
    QCoro::Task<void> readSource(std::shared_ptr<GuideStore> store,
                                 QList<GuidePlaylistChannel> channels, GuideSource source);
    QCoro::Task<bool> feedPiece(std::shared_ptr<GuideImport> import, QByteArray piece);
    void saveUserSources();
    void setBusy(bool busy);
    void noteProgress(bool force);

    struct Private;
    std::unique_ptr<Private> d;
};
