#pragma once

#include "guide_channel_search_model.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class GuideFlow;

// The dialog that picks the guide channel of one playlist channel: a search over the guide's
// channels; a pick, or going back to the program's own match, goes to the guide flow, which
// keeps it across refreshes.
class GuideChannelPickModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the guide settings page")
    Q_PROPERTY(QString channelTitle READ channelTitle CONSTANT)
    Q_PROPERTY(QString chosenId READ chosenId CONSTANT)
    Q_PROPERTY(GuideChannelSearchModel* results READ results CONSTANT)
    Q_PROPERTY(int cursor READ cursor WRITE setCursor NOTIFY cursorChanged)
public:
    GuideChannelPickModel(GuideFlow& flow, QString channelKey, QString channelTitle,
                          QObject* parent = nullptr);

    QString channelKey() const { return m_key; }
    QString channelTitle() const { return m_title; }
    QString chosenId() const { return m_chosenId; }
    GuideChannelSearchModel* results() { return &m_results; }
    int cursor() const { return m_cursor; }
    void setCursor(int row); // -1 or a row; out of range is ignored

    // Typed into the search field.
    Q_INVOKABLE void search(const QString& text);
    // Up (-1) or down (+1) within the results; true when the cursor moved.
    Q_INVOKABLE bool moveCursor(int step);
    // The guide channel of a row becomes the channel's; true when one was taken.
    Q_INVOKABLE bool pick(int row);
    // The user's pick is dropped: the program matches the channel itself again.
    Q_INVOKABLE void matchAutomatically();

signals:
    void cursorChanged();

private:
    GuideFlow& m_flow;
    QString m_key;
    QString m_title;
    QString m_chosenId;
    GuideChannelSearchModel m_results;
    int m_cursor = -1;
};
