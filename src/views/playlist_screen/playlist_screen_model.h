#pragma once

#include "playlist_card_list_model.h"
#include "shared/screen_context.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include <optional>

class PlaylistFlow;
class UtilRepository;

// The playlist screen: the device's cards with the highlight, the action menu (Connect, Edit,
// Delete), the add/edit form and the facts the maker's website asks for.
class PlaylistScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PlaylistCardListModel* cards READ cards CONSTANT)
    Q_PROPERTY(
        int highlightedIndex READ highlightedIndex WRITE selectItem NOTIFY highlightedIndexChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString macAddress READ macAddress CONSTANT)
    Q_PROPERTY(QString deviceKey READ deviceKey CONSTANT)
    Q_PROPERTY(QString websiteUrl READ websiteUrl CONSTANT)
    // The program answers the device service itself: there is no website, MAC address or
    // device key to show.
    Q_PROPERTY(bool builtInService READ builtInService CONSTANT)
public:
    explicit PlaylistScreenModel(QObject* parent = nullptr);
    PlaylistScreenModel(UtilRepository& util, PlaylistFlow& flow, ScreenContext context,
                        QObject* parent = nullptr);

    PlaylistCardListModel* cards() const { return m_cards; }
    int highlightedIndex() const { return m_highlighted; }
    bool busy() const { return m_busy; }
    QString macAddress() const;
    QString deviceKey() const;
    QString websiteUrl() const;
    bool builtInService() const;

    // Highlights a card (the add card is the last); out of range is ignored.
    Q_INVOKABLE void selectItem(int position);
    // The pointer entered a card: it takes the highlight unless a dialog is open.
    Q_INVOKABLE void hoverItem(int position);
    // A key pressed on the screen (Qt::Key); true when the screen used it.
    Q_INVOKABLE bool handleKey(int key);
    // A click or Enter on the highlighted card: the action menu, or the form on the add card.
    Q_INVOKABLE void onClick();
    Q_INVOKABLE void selectAction();
    // The action menu's three buttons, for the highlighted playlist.
    Q_INVOKABLE void connectHighlighted();
    Q_INVOKABLE void goToEdit();
    Q_INVOKABLE void showDeleteAlert();
    Q_INVOKABLE void openWebsite() const;

    // Selects the playlist (nothing for the current one) with the spinner until the
    // selection has finished.
    QCoro::Task<void> changePlaylist(bool isCurrent, QString playlistId);
    // Deletes the highlighted playlist; true when the service deleted it.
    QCoro::Task<bool> remove();
    // The open dialog of the action menu or the form; -1 when none.
    int openDialog() const { return m_dialog; }

signals:
    void highlightedIndexChanged();
    void busyChanged();

private:
    std::optional<PlayListModel> highlighted() const;
    // What Connect, Edit and Delete act on: the card the action menu was opened for, else the
    // highlighted one.
    std::optional<PlayListModel> target() const;
    void refresh();
    void setBusy(bool busy);

    UtilRepository& m_util;
    PlaylistFlow& m_flow;
    ScreenContext m_context;
    PlaylistCardListModel* m_cards;
    int m_highlighted = -1;
    // The highlight follows the mouse, which passes over other cards on its way to the menu's
    // buttons and the confirmation; the menu's card is kept here.
    std::optional<PlayListModel> m_menuFor;
    bool m_busy = false;
    int m_dialog = -1;
};
