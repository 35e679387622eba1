#pragma once

#include "stall_meter.h"

#include <QElapsedTimer>
#include <QFile>
#include <QQuickItem>
#include <QQuickView>
#include <QUrl>
#include <QVariantMap>

namespace bench {

// Stands for the home screen's page area: a page's types are read beforehand on the engine's
// loader thread, then the page is made by an asynchronous loader, as the home screen does.
class PageHost {
public:
    // Shows the host in `view`; its file goes into `folder`.
    bool show(QQuickView& view, const QString& folder) {
        const QString file = folder + "/page_host.qml";
        QFile host(file);
        if (!host.open(QIODevice::WriteOnly))
            return false;
        host.write(R"(import QtQuick
Item {
    property var preloaded: null
    readonly property bool preloading: preloaded !== null && preloaded.status === Component.Loading
    readonly property bool ready: content.status === Loader.Ready
    function preload(url) { preloaded = Qt.createComponent(url, Component.Asynchronous) }
    function open(url, properties) { content.setSource(url, properties) }
    Loader { id: content; anchors.fill: parent; asynchronous: true; focus: true }
}
)");
        host.close();
        view.setSource(QUrl::fromLocalFile(file));
        view.show();
        m_root = view.rootObject();
        return m_root != nullptr;
    }
    QQuickItem* root() const { return m_root; }

    // The longest stall while the page's types are read; `took` receives how long that took.
    qint64 preload(StallMeter& meter, const QUrl& page, qint64& took) {
        return meter.measure([&] { start("preload", page); }, 400,
                             [&] { return done(!m_root->property("preloading").toBool(), took); });
    }
    // The longest stall while the page is made; `took` receives when it was ready.
    qint64 open(StallMeter& meter, const QUrl& page, const QVariantMap& properties, qint64& took) {
        return meter.measure([&] { start("open", page, properties); }, 400,
                             [&] { return done(m_root->property("ready").toBool(), took); });
    }

private:
    void start(const char* method, const QUrl& page, const QVariantMap& properties = {}) {
        m_took = -1;
        m_clock.start();
        if (qstrcmp(method, "open") == 0)
            QMetaObject::invokeMethod(m_root, method, Q_ARG(QVariant, page),
                                      Q_ARG(QVariant, properties));
        else
            QMetaObject::invokeMethod(m_root, method, Q_ARG(QVariant, page));
    }
    bool done(bool finished, qint64& took) {
        if (finished && m_took < 0)
            m_took = m_clock.elapsed();
        took = m_took;
        return finished;
    }

    QQuickItem* m_root = nullptr;
    QElapsedTimer m_clock;
    qint64 m_took = -1;
};

} // namespace bench
