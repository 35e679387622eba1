/*
 * Hands out texts backed by two kinds of block: the source text, which slices point into, and the
 * current packing block, which copies are appended to. Texts short enough for inline storage touch
 * neither. The pool holds one reference to each block and every longer text holds another, so
 * records stay valid after the pool is gone.
 */
#include "shared_text_pool.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {
// A size above 31 bits would set the bit that marks a text as inline.
constexpr std::size_t MAX_SHARED = std::numeric_limits<std::int32_t>::max();
}

SharedTextPool::SharedTextPool(const QByteArray& source) {
    m_source = new SharedText::Block;
    // Raw data (QByteArray::fromRawData) may go away before the records do.
    m_source->bytes = source;
    if (!m_source->bytes.data_ptr().isMutable())
        m_source->bytes = QByteArray(source.constData(), source.size());
}

SharedTextPool::~SharedTextPool() {
    if (m_source)
        m_source->release();
    if (m_block)
        m_block->release();
}

std::string_view SharedTextPool::source() const {
    if (!m_source)
        return {};
    return std::string_view(m_source->bytes.constData(), std::size_t(m_source->bytes.size()));
}

SharedText SharedTextPool::slice(std::string_view utf8) {
    if (utf8.size() <= SharedText::MAX_INLINE)
        return SharedText::inlined(QByteArrayView(utf8.data(), qsizetype(utf8.size())));
    const std::size_t offset = std::size_t(utf8.data() - m_source->bytes.constData());
    // A start beyond the 32-bit offset field cannot be described as a slice.
    if (offset > std::numeric_limits<std::uint32_t>::max() || utf8.size() > MAX_SHARED)
        return copy(utf8);
    return SharedText::slice(m_source, std::uint32_t(offset), std::uint32_t(utf8.size()));
}

SharedText SharedTextPool::copy(std::string_view utf8) {
    if (utf8.size() <= SharedText::MAX_INLINE)
        return SharedText::inlined(QByteArrayView(utf8.data(), qsizetype(utf8.size())));
    if (utf8.size() > MAX_SHARED)
        throw std::length_error("text too long for a record");
    if (utf8.size() >= OWN_BLOCK_FROM)
        return SharedText::fromUtf8(QByteArrayView(utf8.data(), qsizetype(utf8.size())));
    if (!m_block || m_used + utf8.size() > m_blockBytes) {
        // Texts already cut from the full block keep it alive.
        if (m_block)
            m_block->release();
        m_blockBytes = std::min(MAX_BLOCK_BYTES, std::max(FIRST_BLOCK_BYTES, m_blockBytes * 2));
        // A 3000-byte text in a new pool takes the size from 256 through 512, 1024 and 2048 to
        // 4096.
        while (m_blockBytes < utf8.size())
            m_blockBytes *= 2;
        m_block = new SharedText::Block;
        m_block->bytes = QByteArray(qsizetype(m_blockBytes), Qt::Uninitialized);
        m_used = 0;
    }
    std::memcpy(m_block->bytes.data() + m_used, utf8.data(), utf8.size());
    const SharedText text =
        SharedText::slice(m_block, std::uint32_t(m_used), std::uint32_t(utf8.size()));
    m_used += utf8.size();
    return text;
}
