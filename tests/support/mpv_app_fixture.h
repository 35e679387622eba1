#pragma once

#include "media/mpv_player.h"
#include "support/app_fixture.h"

namespace test_support {

// The program's services with the real mpv (no sound), for the end-to-end screen tests.
class MpvAppFixture : public AppFixture {
public:
    using AppFixture::AppFixture;

protected:
    MediaPlayer* makePlayer(QObject* parent) override {
        MpvPlayer::Options options;
        options.audioOutput = QStringLiteral("null");
        return new MpvPlayer(options, parent);
    }
};

} // namespace test_support
