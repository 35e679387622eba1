#pragma once

#include "shared_text.h"

#include <QByteArray>

#include <string_view>

// Makes the texts of many records on one thread: slices of a source text, which the texts keep
// alive, and copies packed into shared blocks (one allocation per many records).
class SharedTextPool {
public:
    SharedTextPool() = default;
    // Slices share the source's bytes; a source that does not own its bytes is copied once.
    explicit SharedTextPool(const QByteArray& source);
    ~SharedTextPool();
    SharedTextPool(const SharedTextPool&) = delete;
    SharedTextPool& operator=(const SharedTextPool&) = delete;

    // The source's bytes, where slices come from.
    std::string_view source() const;
    // A text of bytes inside source().
    SharedText slice(std::string_view utf8);
    // A text of any bytes.
    SharedText copy(std::string_view utf8);

private:
    // Blocks grow from small (a pool that makes one record wastes little) to 64 KiB.
    static constexpr std::size_t FIRST_BLOCK_BYTES = 256;
    static constexpr std::size_t MAX_BLOCK_BYTES = 64 * 1024;
    static constexpr std::size_t OWN_BLOCK_FROM = 4 * 1024;

    SharedText::Block* m_source = nullptr;
    SharedText::Block* m_block = nullptr;
    std::size_t m_used = 0;
    std::size_t m_blockBytes = 0;
};
