#pragma once

#include "platform/network_image_provider.h"
#include "support/test_support.h"

#include <QQmlEngine>
#include <QQuickView>

namespace bench {

// The window the screen benchmarks draw in: the program's QML module and picture provider (its
// cache in `folder`), 1920x1080, the root item following the window's size.
inline void prepareView(QQuickView& view, const QString& folder) {
    test_support::prepareEngine(*view.engine());
    view.engine()->addImageProvider("net",
                                    new NetworkImageProvider(folder + "/images", 64 * 1024 * 1024));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1920, 1080);
}

} // namespace bench
