#include "shared_text.h"

#include <QDebug>

SharedText::SharedText(const QString& text)
    : SharedText(fromUtf8(text.toUtf8())) {}

SharedText::SharedText(QLatin1StringView text)
    : SharedText(QString(text)) {}

SharedText::SharedText(const SharedText& other) noexcept {
    std::memcpy(m_raw, other.m_raw, sizeof m_raw);
    retain();
}

SharedText::SharedText(SharedText&& other) noexcept {
    std::memcpy(m_raw, other.m_raw, sizeof m_raw);
    // The zeroed source reads as an empty text with no block, so its destructor releases nothing.
    std::memset(other.m_raw, 0, sizeof other.m_raw);
}

SharedText& SharedText::operator=(const SharedText& other) noexcept {
    if (this != &other) {
        other.retain();
        release();
        std::memcpy(m_raw, other.m_raw, sizeof m_raw);
    }
    return *this;
}

SharedText& SharedText::operator=(SharedText&& other) noexcept {
    if (this != &other) {
        release();
        std::memcpy(m_raw, other.m_raw, sizeof m_raw);
        std::memset(other.m_raw, 0, sizeof other.m_raw);
    }
    return *this;
}

SharedText SharedText::fromUtf8(QByteArrayView utf8) {
    if (std::size_t(utf8.size()) <= MAX_INLINE)
        return inlined(utf8);
    auto* block = new Block;
    block->bytes = utf8.toByteArray();
    SharedText text = slice(block, 0, std::uint32_t(utf8.size()));
    // The block is born with one reference and slice() added a second, so this leaves exactly the
    // text's own.
    block->release(); // the text holds it now
    return text;
}

SharedText SharedText::inlined(QByteArrayView utf8) noexcept {
    SharedText text;
    // An empty view may have no data pointer, and memcpy from null is undefined even for 0 bytes.
    if (!utf8.isEmpty())
        std::memcpy(text.m_raw, utf8.data(), std::size_t(utf8.size()));
    text.m_raw[15] = static_cast<unsigned char>(INLINE_TAG | utf8.size());
    return text;
}

SharedText SharedText::slice(Block* block, std::uint32_t offset, std::uint32_t size) noexcept {
    SharedText text;
    block->acquire();
    const Shared s{block, offset, size};
    std::memcpy(text.m_raw, &s, sizeof s);
    return text;
}

// An inline view points into this object, so it must not outlive it or a new assignment.
QByteArrayView SharedText::utf8() const noexcept {
    if (isInline())
        return QByteArrayView(reinterpret_cast<const char*>(m_raw), m_raw[15] & ~INLINE_TAG);
    const Shared s = shared();
    if (!s.block)
        return QByteArrayView();
    return QByteArrayView(s.block->bytes.constData() + s.offset, s.size);
}

QString SharedText::toString() const {
    const QByteArrayView bytes = utf8();
    return bytes.isEmpty() ? QString() : QString::fromUtf8(bytes);
}

QDebug operator<<(QDebug debug, const SharedText& text) {
    return debug << text.toString();
}
