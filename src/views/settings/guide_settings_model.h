#pragma once

#include "guide_channel_list_model.h"
#include "guide_source_list_model.h"
#include "shared/screen_context.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class GuideFlow;
class StorageRepository;

// The programme guide page of the settings: the selected playlist's guide sources (the
// playlist's own and the user's: add an address or a file, switch off, remove), reading with
// its progress and Cancel, the guide's window, size limit and time offset, and the coverage
// report with the channels without a guide, any of which can be given its guide channel.
class GuideSettingsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool available READ available NOTIFY changed)
    Q_PROPERTY(GuideSourceListModel* sources READ sources CONSTANT)
    Q_PROPERTY(GuideChannelListModel* channels READ channels CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY progressChanged)
    Q_PROPERTY(QString progressText READ progressText NOTIFY progressChanged)
    Q_PROPERTY(QString addMessage READ addMessage NOTIFY addMessageChanged)
    Q_PROPERTY(int daysBack READ daysBack NOTIFY settingsChanged)
    Q_PROPERTY(int daysAhead READ daysAhead NOTIFY settingsChanged)
    // The two numbers in the interface language's digits.
    Q_PROPERTY(QString daysBackText READ daysBackText NOTIFY settingsChanged)
    Q_PROPERTY(QString daysAheadText READ daysAheadText NOTIFY settingsChanged)
    Q_PROPERTY(QString limitText READ limitText NOTIFY settingsChanged)
    Q_PROPERTY(int offsetMinutes READ offsetMinutes NOTIFY settingsChanged)
    Q_PROPERTY(QString offsetText READ offsetText NOTIFY settingsChanged)
    Q_PROPERTY(QString coverageText READ coverageText NOTIFY changed)
public:
    // The settings' ranges and steps.
    static constexpr int MIN_DAYS_BACK = 0, MAX_DAYS_BACK = 14;
    static constexpr int MIN_DAYS_AHEAD = 1, MAX_DAYS_AHEAD = 21;
    static constexpr int MIN_OFFSET = -12 * 60, MAX_OFFSET = 14 * 60, OFFSET_STEP = 15;
    // The unpacked limits offered, in MB.
    static const QList<int>& limitSteps();

    // "+01:15", "−12:00", "+00:00".
    static QString offsetTextOf(int minutes);
    // "512 MB", "4 GB".
    static QString limitTextOf(int megabytes);

    struct Services {
        StorageRepository& storage;
        GuideFlow* flow = nullptr; // none: the page says there is no guide
    };

    explicit GuideSettingsModel(QObject* parent = nullptr);
    GuideSettingsModel(Services services, ScreenContext context, QObject* parent = nullptr);

    bool available() const;
    GuideSourceListModel* sources() { return &m_sources; }
    GuideChannelListModel* channels() { return &m_channels; }
    bool busy() const;
    QString progressText() const;
    QString addMessage() const { return m_addMessage; }
    int daysBack() const;
    int daysAhead() const;
    QString daysBackText() const;
    QString daysAheadText() const;
    QString limitText() const;
    int offsetMinutes() const;
    QString offsetText() const { return offsetTextOf(offsetMinutes()); }
    QString coverageText() const { return m_coverage; }

    // Adds a guide address (http or https only); false, with addMessage saying why, otherwise.
    Q_INVOKABLE bool addAddress(const QString& address);
    // Adds a guide file picked with the file dialog (a file: address or a path).
    Q_INVOKABLE bool addFile(const QUrl& file);
    Q_INVOKABLE bool addFilePath(const QString& path);
    Q_INVOKABLE void clearAddMessage();
    // A source's switch.
    Q_INVOKABLE void toggleSource(int row);
    // Removes one of the user's sources; the playlist's own can only be switched off.
    Q_INVOKABLE bool removeSource(int row);
    Q_INVOKABLE void reload();
    Q_INVOKABLE void cancel();
    // One step down (-1) or up (+1), stored at once.
    Q_INVOKABLE void stepDaysBack(int step);
    Q_INVOKABLE void stepDaysAhead(int step);
    Q_INVOKABLE void stepLimit(int step);
    Q_INVOKABLE void stepOffset(int step);
    // Opens the search over the guide's channels for a row of the channel list; the dialog's
    // id, or -1 when there is no guide to search.
    Q_INVOKABLE int openChannel(int row);

signals:
    void changed();
    void progressChanged();
    void addMessageChanged();
    void settingsChanged();

private:
    void setAddMessage(const QString& message);
    bool isListed(const QString& address) const;
    void readSources();
    void readGuide();
    void setOffsetMinutes(int minutes);

    StorageRepository& m_storage;
    QPointer<GuideFlow> m_flow;
    ScreenContext m_context;
    GuideSourceListModel m_sources;
    GuideChannelListModel m_channels;
    QString m_addMessage;
    QString m_coverage;
};
