#include "guide_decoder.h"

class GuideDecoder::Impl {};

GuideDecoder::GuideDecoder(qint64, Sink)
    : d(std::make_unique<Impl>()) {}
GuideDecoder::~GuideDecoder() = default;
bool GuideDecoder::feed(QByteArrayView) {
    return false;
}
bool GuideDecoder::finish() {
    return false;
}
GuideReadError GuideDecoder::error() const {
    return GuideReadError::NotAGuide;
}
bool GuideDecoder::stopped() const {
    return false;
}
qint64 GuideDecoder::bytesIn() const {
    return 0;
}
qint64 GuideDecoder::bytesOut() const {
    return 0;
}
int GuideDecoder::layers() const {
    return 0;
}
