#include "blocs/playlist/play_list_bloc.h"
#include "repositories/playlist_repository.h"
#include "shared/app_globals.h"
#include "shared/app_localizations.h"
#include "shared/dialog_service.h"
#include "shared/navigator.h"
#include "support/app_fixture.h"
#include "support/device_service_stub.h"
#include "views/playlist_screen/playlist_screen_model.h"
#include "views/widgets/edit_playlist_model.h"

#include "support/fake_peers.h"
#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>

#include <QtTest>

using test_support::await;

namespace {
// Playlists "a", "b", "c" as JSON; "0" is the demo playlist, "p" a protected one.
QList<PlayListModel> playlists(const QStringList& ids) {
    QJsonArray array;
    for (const QString& id : ids)
        array.append(QJsonObject{{"id", id},
                                 {"name", "P" + id},
                                 {"url", "http://127.0.0.1:9/" + id + ".m3u"},
                                 {"is_protected", id == "p" ? 1 : 0}});
    return PlayListModel::listFromJson(QJsonDocument(array).toJson(QJsonDocument::Compact));
}
} // namespace

// The playlist screen's view models against a device service on 127.0.0.1.
class TestPlaylistScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<test_support::AppFixture> m_fx;
    // The stub has to exist before init() copies its address into the device data, and it is
    // released last in cleanup(), after the objects that send requests to it.
    std::unique_ptr<test_support::DeviceServiceStub> m_service;
    // Built on references into m_fx, so it must be released before the fixture.
    std::unique_ptr<PlaylistScreenModel> m_screen;
    std::unique_ptr<test_support::ToastLog> m_toasts;

    QStringList ids() const {
        QStringList out;
        for (const auto& p : m_fx->playLists->state().playlists.value_or(QList<PlayListModel>()))
            out << p.id;
        return out;
    }
    void showList(const QStringList& list, const QString& selected) {
        m_fx->playLists->updatePlayLists(playlists(list));
        m_fx->playLists->selectPlayList(m_fx->context(), selected, true);
        QTRY_COMPARE(m_fx->playLists->selectedPlaylistId(), selected);
    }
    EditPlaylistModel* openForm() {
        for (const DialogSpec& d : DialogService::instance().dialogs()) {
            if (auto* form = qobject_cast<EditPlaylistModel*>(
                    d.properties.value("dialogModel").value<QObject*>()))
                return form;
        }
        return nullptr;
    }

private slots:
    // QtTest runs this before the _data functions, which already look up their expected messages
    // in the catalogue.
    void initTestCase() { test_support::installEnglishCatalogue(); }
    // Runs before each data row too, so no row sees the playlists, requests or toasts of the row
    // before.
    void init() {
        m_fx = std::make_unique<test_support::AppFixture>();
        m_service = std::make_unique<test_support::DeviceServiceStub>();
        // The device data is global and each stub has its own address, so it is written again
        // here, before anything can send a request.
        DeviceInfo& device = appGlobals().device;
        device.apiUrl = m_service->apiUrl();
        device.deviceId = "device-1";
        device.macAddress = "0a:1b:2c:3d:4e:5f";
        device.deviceKey = "123456";
        m_screen = std::make_unique<PlaylistScreenModel>(*m_fx->util, *m_fx->playlistFlow,
                                                         m_fx->context());
        // Watches the card model for the whole test and reports broken row signals or indexes as
        // test failures. The screen is its parent, so both go away together.
        new QAbstractItemModelTester(m_screen->cards(),
                                     QAbstractItemModelTester::FailureReportingMode::QtTest,
                                     m_screen.get());
        // The navigator outlives a test. Starting from a known screen lets a later comparison tell
        // a restart at the splash screen from staying where it was.
        Navigator::instance().replaceAll("HomeScreen");
        // A new log per test is what lets first() mean the first toast of this test.
        m_toasts = std::make_unique<test_support::ToastLog>();
    }
    // QtTest calls this after a failed test as well. Dialogs are closed while the models behind
    // them still exist, then the screen goes before the fixture it refers to, and the service
    // last.
    void cleanup() {
        test_support::closeAllDialogs();
        m_screen.reset();
        m_fx.reset();
        m_service.reset();
    }

    // The cards follow the playlist state: one per playlist, the current one marked, the add
    // card last; the keys move the highlight within them.
    void cardsAndKeys() {
        showList({"a", "b"}, "b");
        auto* cards = m_screen->cards();
        // Two playlists and the add card make three rows: "a" is row 0, the current "b" row 1 and
        // the add card row 2.
        QCOMPARE(cards->rowCount(), 3);
        QCOMPARE(cards->data(cards->index(1), PlaylistCardListModel::CurrentRole).toBool(), true);
        QCOMPARE(cards->data(cards->index(0), PlaylistCardListModel::CurrentRole).toBool(), false);
        QCOMPARE(cards->data(cards->index(2), PlaylistCardListModel::AddRole).toBool(), true);
        // -1 means that no card is highlighted. Up leaves it so, while Down enters the list at
        // card 0.
        QCOMPARE(m_screen->highlightedIndex(), -1);
        m_screen->handleKey(Qt::Key_Up);
        QCOMPARE(m_screen->highlightedIndex(), -1);
        m_screen->handleKey(Qt::Key_Down);
        QCOMPARE(m_screen->highlightedIndex(), 0);
        // Three forward keys from card 0 must end on 2, the last of the three rows: the highlight
        // neither runs past the add card nor wraps round to the first one.
        m_screen->handleKey(Qt::Key_Right);
        m_screen->handleKey(Qt::Key_Tab);
        m_screen->handleKey(Qt::Key_Down);
        QCOMPARE(m_screen->highlightedIndex(), 2);
        m_screen->handleKey(Qt::Key_Left);
        QCOMPARE(m_screen->highlightedIndex(), 1);
        // Enter on the add card opens the empty form.
        m_screen->selectItem(2);
        m_screen->handleKey(Qt::Key_Return);
        // openForm() may return null, so it is verified before the next line uses it. The empty
        // name shows that the form is for a new playlist and not for an existing card.
        QVERIFY(openForm());
        QCOMPARE(openForm()->name(), QString());
        // The list changes while the form is open, and the cards must still follow: three
        // playlists and the add card make four rows.
        m_fx->playLists->updatePlayLists(playlists({"a", "b", "c"}));
        QCOMPARE(cards->rowCount(), 4);
    }

    // The form's checks: the name must not be blank, the address needs a scheme and a host;
    // a failure keeps the form open and sends nothing.
    void formChecks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("nameValid");
        QTest::addColumn<bool>("urlValid");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty name") << ""
                                    << "http://127.0.0.1:9/p.m3u" << false << true
                                    << AppLocalizations::text("playlist_name_required");
        QTest::newRow("blank name") << "   "
                                    << "http://127.0.0.1:9/p.m3u" << false << true
                                    << AppLocalizations::text("playlist_name_required");
        QTest::newRow("empty address") << "Mine"
                                       << "" << true << false << "Invalid URL";
        QTest::newRow("no scheme") << "Mine"
                                   << "127.0.0.1/p.m3u" << true << false << "Invalid URL";
        QTest::newRow("no host") << "Mine"
                                 << "http://" << true << false << "Invalid URL";
        QTest::newRow("both wrong") << ""
                                    << "p.m3u" << false << false << "Invalid URL";
        // The same limits as a playlist given on the command line.
        QTest::newRow("address over 2000 characters")
            << "Mine"
            << "http://127.0.0.1:9/" + QString(2000, 'a') << true << false << "Invalid URL";
        QTest::newRow("newline in address")
            << "Mine"
            << "http://127.0.0.1:9/a\nb.m3u" << true << false << "Invalid URL";
        QTest::newRow("U+0001 in address") << "Mine" << QString("http://127.0.0.1:9/a") + QChar(1)
                                           << true << false << "Invalid URL";
        QTest::newRow("other scheme")
            << "Mine"
            << "rtmp://127.0.0.1:9/live" << true << false << "Invalid URL";
        QTest::newRow("name over 200 characters")
            << QString(201, 'n') << "http://127.0.0.1:9/p.m3u" << false << true
            << AppLocalizations::text("playlist_name_too_long").arg(200);
        QTest::newRow("name of controls only") << "\x1b[31m\x01\x7f"
                                               << "http://127.0.0.1:9/p.m3u" << false << true
                                               << AppLocalizations::text("playlist_name_required");
    }

    // What the name field takes from a paste: escape sequences, controls and marks that turn
    // or hide text are taken out before the name is sent.
    void namesAreCleaned_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::newRow("colour sequence") << "\x1b[1;31mNews\x1b[0m HD"
                                         << "News HD";
        QTest::newRow("window title sequence") << "\x1b]0;owned\x07Sport"
                                               << "Sport";
        QTest::newRow("C0 and DEL") << "Mo\x01vi\x7f\x08"
                                       "es"
                                    << "Movies";
        QTest::newRow("C1 CSI") << QString("Kids") + QChar(0x9B) + "2J"
                                << "Kids";
        QTest::newRow("line break") << "Top\nChannels"
                                    << "Top Channels";
        QTest::newRow("right-to-left override")
            << QString("Film") + QChar(0x202E) + QChar(0x2066) + "s"
            << "Films";
        QTest::newRow("letters of any script")
            << QString::fromUtf8("Новости 日本 عربي") << QString::fromUtf8("Новости 日本 عربي");
        QTest::newRow("exactly 200 kept") << QString(200, 'n') << QString(200, 'n');
    }
    void namesAreCleaned() {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        showList({"a"}, "a");
        EditPlaylistModel add(*m_fx->util, *m_fx->playlistFlow, m_fx->context(), std::nullopt);
        QVERIFY(await(add.save(typed, "http://127.0.0.1:9/m.m3u")));
        QCOMPARE(m_service->last("playlists").value("playlist_name").toString(), sent);
    }
    void formChecks() {
        QFETCH(QString, name);
        QFETCH(QString, url);
        QFETCH(QString, message);
        showList({"a"}, "a");
        EditPlaylistModel form(*m_fx->util, *m_fx->playlistFlow, m_fx->context(), std::nullopt);
        QSignalSpy finished(&form, &EditPlaylistModel::finished);
        QVERIFY(!await(form.save(name, url)));
        QTEST(form.nameValid(), "nameValid");
        QTEST(form.urlValid(), "urlValid");
        QCOMPARE(form.message(), message);
        QTRY_COMPARE(m_toasts->first(), message);
        QCOMPARE(finished.size(), 0);
        QCOMPARE(m_service->received.size(), 0);
    }

    // Adding and editing through the device service: the trimmed values go out, the list
    // follows, and the toast tells the outcome; a refusal keeps the form open.
    void addAndEdit() {
        showList({"a"}, "a");
        EditPlaylistModel add(*m_fx->util, *m_fx->playlistFlow, m_fx->context(), std::nullopt);
        QSignalSpy added(&add, &EditPlaylistModel::finished);
        QVERIFY(await(add.save("  Mine ", "http://127.0.0.1:9/m.m3u")));
        QCOMPARE(added.size(), 1);
        const QJsonObject sent = m_service->last("playlists");
        QCOMPARE(sent.value("playlist_name").toString(), QString("Mine"));
        QCOMPARE(sent.value("playlist_url").toString(), QString("http://127.0.0.1:9/m.m3u"));
        QCOMPARE(sent.value("playlist_id").toString(), QString());
        QCOMPARE(ids(), (QStringList{"a", "new"}));
        QTRY_COMPARE(m_toasts->first(), QString("Success to add playlist"));

        m_service->failStatus = 500;
        EditPlaylistModel edit(*m_fx->util, *m_fx->playlistFlow, m_fx->context(),
                               playlists({"a"}).first());
        QCOMPARE(edit.name(), QString("Pa"));
        QSignalSpy edited(&edit, &EditPlaylistModel::finished);
        QVERIFY(!await(edit.save("Renamed", "http://127.0.0.1:9/a.m3u")));
        QCOMPARE(edited.size(), 0);
        // Told in the form, with the reason, and not in a toast over it.
        QVERIFY(edit.saveFailed());
        QCOMPARE(edit.message(), AppLocalizations::text("playlist_edit_failed") + " " +
                                     AppLocalizations::text("playlist_service_unreachable"));
        QTest::qWait(100);
        QVERIFY(!m_toasts->contains("Failed to edit  playlist"));
        QCOMPARE(m_fx->playLists->state().playlists->first().name, QString("Pa"));
        QCOMPARE(Navigator::instance().currentScreen(), QString("HomeScreen"));
    }

    // Saving while the demo playlist is current starts over at the splash screen.
    void savingWithTheDemoCurrentRestarts() {
        showList({"0", "a"}, "0");
        EditPlaylistModel add(*m_fx->util, *m_fx->playlistFlow, m_fx->context(), std::nullopt);
        QVERIFY(await(add.save("Mine", "http://127.0.0.1:9/m.m3u")));
        QCOMPARE(Navigator::instance().currentScreen(), QString("SplashScreen"));
    }

    // The first playlist of a device (none current yet, as on the splash screen) starts over
    // at the splash screen too, which then selects it and goes on to the home screen with it.
    // The saving itself selects nothing: that would download the playlist a second time.
    void savingTheFirstPlaylistRestarts() {
        // showList() is not used here because it would select something, and this case needs a
        // state without a current playlist.
        m_fx->playLists->updatePlayLists({});
        Navigator::instance().replaceAll("SplashScreen");
        EditPlaylistModel add(*m_fx->util, *m_fx->playlistFlow, m_fx->context(), std::nullopt);
        // The splash screen is already showing, so its name alone could not prove a restart. The
        // spy is created after the replaceAll() above and thus counts only changes made by the
        // save.
        QSignalSpy replaced(&Navigator::instance(), &Navigator::stackChanged);
        QVERIFY(await(add.save("Mine", "http://127.0.0.1:9/m.m3u")));
        QCOMPARE(ids(), QStringList{"new"});
        QVERIFY(replaced.size() > 0);
        QCOMPARE(Navigator::instance().currentScreen(), QString("SplashScreen"));
        // That something does not happen cannot be polled for, so an unwanted selection gets 200
        // ms to show itself before the check.
        QTest::qWait(200);
        QCOMPARE(m_fx->playLists->selectedPlaylistId(), QString());
    }

    // An Xtream login makes the panel's playlist address, which the selection reads back as
    // the same account; the form opens an address holding a login on the login fields.
    void xtreamLogin_data() {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("accountServer");
        QTest::newRow("plain") << "http://panel.example:8080"
                               << "alice"
                               << "pw"
                               << "http://panel.example:8080/get.php?username=alice&password=pw"
                                  "&type=m3u_plus"
                               << "http://panel.example:8080";
        QTest::newRow("no scheme, trailing slash, spaces")
            << "  panel.example/ "
            << "bob"
            << "x"
            << "http://panel.example/get.php?username=bob&password=x&type=m3u_plus"
            << "http://panel.example";
        QTest::newRow("password with form characters")
            << "https://panel.example"
            << "al ice"
            << "s3cr3t+&/pw #?"
            << "https://panel.example/get.php?username=al%20ice&password=s3cr3t%2B%26%2Fpw%20%23%3F"
               "&type=m3u_plus"
            << "https://panel.example";
        QTest::newRow("user name missing") << "http://panel.example"
                                           << ""
                                           << "pw"
                                           << ""
                                           << "";
        QTest::newRow("password missing") << "http://panel.example"
                                          << "alice"
                                          << ""
                                          << ""
                                          << "";
        QTest::newRow("server missing") << " / "
                                        << "alice"
                                        << "pw"
                                        << ""
                                        << "";
    }
    void xtreamLogin() {
        QFETCH(QString, server);
        QFETCH(QString, username);
        QFETCH(QString, password);
        QFETCH(QString, address);
        QFETCH(QString, accountServer);
        const QString made = EditPlaylistModel::xtreamAddress({server, username, password});
        QCOMPARE(made, address);
        if (address.isEmpty()) {
            // Nothing goes out; the login fields are marked.
            showList({"a"}, "a");
            EditPlaylistModel form(*m_fx->util, *m_fx->playlistFlow, m_fx->context(), std::nullopt);
            QVERIFY(!await(form.saveXtream("Mine", {server, username, password})));
            QVERIFY(!form.loginValid());
            QCOMPARE(form.message(), AppLocalizations::text("xtream_login_required"));
            QCOMPARE(m_service->received.size(), 0);
            return;
        }
        const auto account = PlaylistRepository::xtreamAccountOf(made);
        QVERIFY(account);
        QCOMPARE(account->server, accountServer);
        QCOMPARE(QUrl::fromPercentEncoding(account->username.toUtf8()), username);
        QCOMPARE(QUrl::fromPercentEncoding(account->password.toUtf8()), password);

        // The form signs in before it saves: the same login at a panel on this machine.
        test_support::XtreamPanel panel;
        panel.setAccount(username, password);
        const QString local =
            EditPlaylistModel::xtreamAddress({panel.baseUrl(), username, password});
        showList({"a"}, "a");
        EditPlaylistModel add(*m_fx->util, *m_fx->playlistFlow, m_fx->context(), std::nullopt);
        QVERIFY(await(add.saveXtream(" Panel ", {panel.baseUrl(), username, password})));
        QCOMPARE(panel.count(""), 1);
        QCOMPARE(m_service->last("playlists").value("playlist_url").toString(), local);

        PlayListModel saved;
        saved.id = "p";
        saved.name = "Panel";
        saved.url = made;
        const EditPlaylistModel edit(*m_fx->util, *m_fx->playlistFlow, m_fx->context(), saved);
        QVERIFY(edit.xtreamLogin());
        QCOMPARE(edit.xtreamServer(), accountServer);
        QCOMPARE(edit.xtreamUsername(), username);
        QCOMPARE(edit.xtreamPassword(), password);
    }

    // A playlist file's address stays on the address field.
    void plainAddressIsNoLogin_data() {
        // Near misses: xtreamAccountOf() finds an account in such addresses too, with empty parts,
        // so the form needs both a user name and a password before it shows the login fields.
        QTest::addColumn<QString>("url");
        QTest::newRow("file") << "http://h.example/list.m3u";
        QTest::newRow("user name only") << "http://h.example/get.php?username=a";
        QTest::newRow("empty password") << "http://h.example/get.php?username=a&password=";
    }
    void plainAddressIsNoLogin() {
        QFETCH(QString, url);
        PlayListModel playlist;
        playlist.id = "p";
        playlist.url = url;
        const EditPlaylistModel edit(*m_fx->util, *m_fx->playlistFlow, m_fx->context(), playlist);
        QVERIFY(!edit.xtreamLogin());
        QCOMPARE(edit.url(), url);
    }

    // The demo playlist cannot be edited or deleted; a protected one can be deleted only.
    void demoAndProtected_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("editToast");
        QTest::addColumn<bool>("deletable");
        QTest::newRow("demo") << "0" << AppLocalizations::text("cant_edit_demo") << false;
        QTest::newRow("protected") << "p"
                                   << "Disabled to edit playlist" << true;
    }
    void demoAndProtected() {
        QFETCH(QString, id);
        QFETCH(bool, deletable);
        // "a" is the current playlist, so the one under test at card 1 is never the current one
        // and deleting it moves no selection.
        showList({"a", id}, "a");
        m_screen->selectItem(1);
        m_screen->goToEdit();
        QFETCH(QString, editToast);
        // Waiting for the toast first means that goToEdit() has made its decision by the time the
        // open dialogs are searched.
        QTRY_COMPARE(m_toasts->first(), editToast);
        QVERIFY(!openForm());
        QCOMPARE(await(m_screen->remove()), deletable);
        // The demo playlist is refused before anything is sent, so the service sees no delete
        // request for it at all.
        QCOMPARE(m_service->count("playlists/delete"), deletable ? 1 : 0);
        QCOMPARE(ids(), deletable ? QStringList{"a"} : (QStringList{"a", id}));
        if (!deletable)
            QTRY_VERIFY(m_toasts->contains(AppLocalizations::text("cant_delete_demo")));
    }

    // Deleting: the current playlist hands over to its neighbour, another leaves the choice
    // alone, the last one returns to the splash screen; a refusal changes nothing.
    void deletion_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("nowSelected");
        QTest::addColumn<QString>("screen");
        QTest::newRow("the current one")
            << QStringList{"a", "b", "c"} << "a" << 0 << false << QStringList{"b", "c"} << "b"
            << "HomeScreen";
        QTest::newRow("another one")
            << QStringList{"a", "b", "c"} << "a" << 2 << false << QStringList{"a", "b"} << "a"
            << "HomeScreen";
        // The selected id stays "a" although the list is empty; the return to the splash screen is
        // what shows that nothing is left to play.
        QTest::newRow("the last one")
            << QStringList{"a"} << "a" << 0 << false << QStringList{} << "a"
            << "SplashScreen";
        QTest::newRow("refused") << QStringList{"a", "b"} << "a" << 1 << true
                                 << QStringList{"a", "b"} << "a"
                                 << "HomeScreen";
    }
    void deletion() {
        QFETCH(QStringList, before);
        QFETCH(QString, selected);
        QFETCH(int, position);
        QFETCH(bool, refused);
        QFETCH(QString, nowSelected);
        showList(before, selected);
        // The stub's answer to a delete request: true accepts it, false refuses it.
        m_service->deleteStatus = !refused;
        m_screen->selectItem(position);
        QCOMPARE(await(m_screen->remove()), !refused);
        // Holds for the refused row as well, because the request is sent in both cases and only
        // the answer differs.
        QCOMPARE(m_service->last("playlists/delete").value("playlist_id").toString(),
                 before.at(position));
        QTEST(ids(), "after");
        // The neighbour's selection may still be running when remove() has returned, hence the
        // polling and the longer limit.
        QTRY_COMPARE_WITH_TIMEOUT(m_fx->playLists->selectedPlaylistId(), nowSelected, 10000);
        QTEST(Navigator::instance().currentScreen(), "screen");
        QTRY_VERIFY(m_toasts->contains(refused ? "Failed to delete  playlist"
                                               : "Success to delete playlist"));
        QCOMPARE(m_screen->cards()->rowCount(), int(ids().size()) + 1);
    }

    // The menu's actions act on the card it was opened for, even when the mouse passes over
    // another card on the way to its buttons and the confirmation.
    void actionsKeepTheirCard() {
        showList({"a", "b", "c"}, "a");
        m_screen->selectItem(2);
        m_screen->onClick();
        QTRY_COMPARE(m_screen->openDialog() >= 0, true);
        // Moves the highlight from "c" to "b" while the menu is open. The deletion below must
        // still hit "c", the card the menu was opened for.
        m_screen->selectItem(1);
        m_screen->showDeleteAlert();
        QCOMPARE(await(m_screen->remove()), true);
        QCOMPARE(m_service->last("playlists/delete").value("playlist_id").toString(), QString("c"));
        QCOMPARE(ids(), (QStringList{"a", "b"}));

        m_screen->selectItem(1);
        m_screen->onClick();
        // The list is now "a", "b" and the menu belongs to "b". The highlight goes to "a", the
        // current playlist, for which connecting does nothing, so ending up on "b" proves that the
        // menu's card was used.
        m_screen->selectItem(0);
        m_screen->connectHighlighted();
        QTRY_VERIFY_WITH_TIMEOUT(!m_screen->busy(), 10000);
        QCOMPARE(m_fx->playLists->selectedPlaylistId(), QString("b"));
    }

    // Connect: nothing for the current playlist; another one shows the spinner until its
    // selection has finished.
    void connectShowsTheSpinnerWhileSelecting() {
        showList({"a", "b"}, "a");
        m_screen->selectItem(0);
        m_screen->connectHighlighted();
        QVERIFY(!m_screen->busy());
        // showList() left this value empty, so finding it still empty shows that connecting the
        // current playlist ran no selection.
        QCOMPARE(m_fx->storage->getCoreData("recent-playlist-id"), QString());

        m_screen->selectItem(1);
        QSignalSpy busy(m_screen.get(), &PlaylistScreenModel::busyChanged);
        m_screen->connectHighlighted();
        // Checked without waiting: the spinner must be on by the time connectHighlighted()
        // returns.
        QVERIFY(m_screen->busy());
        QTRY_VERIFY_WITH_TIMEOUT(!m_screen->busy(), 10000);
        // Two changes, on and then off. More would mean that the spinner flickered during a single
        // selection.
        QCOMPARE(busy.size(), 2);
        QCOMPARE(m_fx->playLists->selectedPlaylistId(), QString("b"));
        QCOMPARE(m_fx->storage->getCoreData("recent-playlist-id"), QString("b"));
        auto* cards = m_screen->cards();
        QVERIFY(cards->data(cards->index(1), PlaylistCardListModel::CurrentRole).toBool());
    }
};

// Supplies main() with an application object and runs the private slots as tests. The .moc include
// after it is needed because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestPlaylistScreen)
#include "tst_playlist_screen.moc"
