#include "xmltv_reader.h"

class XmltvReader::Impl {};

XmltvReader::XmltvReader(Limits, ChannelSink, ProgrammeFilter, ProgrammeSink)
    : d(std::make_unique<Impl>()) {}
XmltvReader::~XmltvReader() = default;
bool XmltvReader::feed(QByteArrayView) {
    return false;
}
bool XmltvReader::finish() {
    return false;
}
void XmltvReader::cancel() {}
GuideReadError XmltvReader::error() const {
    return GuideReadError::NotAGuide;
}
qint64 XmltvReader::bytesIn() const {
    return 0;
}
qint64 XmltvReader::bytesUnpacked() const {
    return 0;
}
qint64 XmltvReader::channelsRead() const {
    return 0;
}
qint64 XmltvReader::programmesRead() const {
    return 0;
}
qint64 XmltvReader::programmesKept() const {
    return 0;
}
