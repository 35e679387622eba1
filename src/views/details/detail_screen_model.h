#pragma once

#include "detail_facts.h"
#include "detail_services.h"
#include "models/content_model.h"
#include "models/contents_type.h"
#include "shared/screen_context.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

class NavigationGuard;

// What the movie and series detail screens share: the item's own title, poster and
// favourite mark, the facts read from the panel's details, the trailer, the favourite toggle
// and opening one screen at a time on top.
class DetailScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the movie and series detail screens' common part")
    Q_PROPERTY(QString itemId READ itemId CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString poster READ poster CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool liked READ liked NOTIFY changed)
    Q_PROPERTY(QString trailerId READ trailerId NOTIFY changed)
    Q_PROPERTY(QString synopsis READ synopsis NOTIFY changed)
    Q_PROPERTY(QString year READ year NOTIFY changed)
    Q_PROPERTY(QString runningTime READ runningTime NOTIFY changed)
    Q_PROPERTY(QString languages READ languages NOTIFY changed)
    Q_PROPERTY(QString codec READ codec NOTIFY changed)
    Q_PROPERTY(QString rating READ rating NOTIFY changed)
    Q_PROPERTY(QString genre READ genre NOTIFY changed)
    Q_PROPERTY(QString backdrop READ backdrop NOTIFY changed)
    Q_PROPERTY(bool canNavigate READ canNavigate NOTIFY canNavigateChanged)
public:
    using Services = DetailServices;
    // The toast texts of the favourite toggle and of a details answer that cannot be read.
    static inline const QString ADDED_TO_FAVORITE = QStringLiteral("Added to favorite");
    static inline const QString REMOVED_FROM_FAVORITE = QStringLiteral("Removed from favorite");
    static inline const QString DETAILS_FAILED = QStringLiteral("Failed to load the details");

    ~DetailScreenModel() override;

    QString itemId() const;
    QString title() const;
    QString poster() const;
    bool loading() const { return m_loading; }
    bool liked() const { return m_liked; }
    QString trailerId() const { return m_facts.trailerId; }
    QString synopsis() const { return m_facts.synopsis; }
    QString year() const { return m_facts.year; }
    QString runningTime() const { return m_facts.runningTime; }
    QString languages() const { return m_facts.languages; }
    QString codec() const { return m_facts.codec; }
    QString rating() const { return m_facts.rating; }
    QString genre() const { return m_facts.genre; }
    QString backdrop() const { return m_facts.backdrop; }
    bool canNavigate() const;
    std::shared_ptr<ContentModel> item() const { return m_item; }

    // Flips the favourite mark, stores it through the content state and says so in a toast.
    Q_INVOKABLE void toggleFavorite();
    Q_INVOKABLE void openTrailer();
    Q_INVOKABLE virtual void back();

signals:
    void changed();
    void canNavigateChanged();

protected:
    DetailScreenModel(ContentsType kind, std::shared_ptr<ContentModel> item, ScreenContext context,
                      Services services, QObject* parent);

    // Reads the details answer into the facts; false (with the failure toast) when a value
    // cannot be read, keeping what came before it.
    bool takeFacts(const JsonDocument& details);
    void finishLoading();
    void showToast(const QString& text);

    ContentsType m_kind;
    std::shared_ptr<ContentModel> m_item;
    ScreenContext m_context;
    Services m_services;
    NavigationGuard* m_guard;
    DetailFacts m_facts;
    bool m_loading = false;
    bool m_liked = false;
};
