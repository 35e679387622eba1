#pragma once

#include <QAnyStringView>
#include <QByteArray>
#include <QByteArrayView>
#include <QHashFunctions>
#include <QString>
#include <QStringView>
#include <QUtf8StringView>

#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

class QDebug;

// A text field of a content record, kept as UTF-8 and read as a QString. Short texts (ids,
// numbers, extensions) sit inside the field; longer ones are slices of a shared buffer: the
// playlist text itself, or a block holding the texts of many records. A list of 500k records
// thus holds each text once, in a few large allocations, instead of one UTF-16 copy per field.
// Copies share; the text never changes in place (assign a new one).
class SharedText {
public:
    SharedText() noexcept { std::memset(m_raw, 0, sizeof m_raw); }
    SharedText(const QString& text); // NOLINT: reads and writes like a QString field
    SharedText(QLatin1StringView text);
    SharedText(const char* utf8) // NOLINT: as QString's
        : SharedText(fromUtf8(QByteArrayView(utf8))) {}
    SharedText(const SharedText& other) noexcept;
    SharedText(SharedText&& other) noexcept;
    SharedText& operator=(const SharedText& other) noexcept;
    SharedText& operator=(SharedText&& other) noexcept;
    ~SharedText() { release(); }

    // A copy of the bytes in a buffer of its own (or inline); invalid UTF-8 reads as U+FFFD.
    static SharedText fromUtf8(QByteArrayView utf8);

    operator QString() const { return toString(); } // NOLINT: usable where a QString is
    QString toString() const;
    QByteArrayView utf8() const noexcept;
    bool isEmpty() const noexcept { return utf8().isEmpty(); }

    // QString's reads, answered by the QString the text reads as.
#define VELMORA_SHARED_TEXT_READ(name)                                                             \
    template <class... Args> auto name(Args&&... args) const {                                     \
        return toString().name(std::forward<Args>(args)...);                                       \
    }
    VELMORA_SHARED_TEXT_READ(startsWith)
    VELMORA_SHARED_TEXT_READ(endsWith)
    VELMORA_SHARED_TEXT_READ(contains)
    VELMORA_SHARED_TEXT_READ(indexOf)
    VELMORA_SHARED_TEXT_READ(lastIndexOf)
    VELMORA_SHARED_TEXT_READ(left)
    VELMORA_SHARED_TEXT_READ(right)
    VELMORA_SHARED_TEXT_READ(mid)
    VELMORA_SHARED_TEXT_READ(section)
    VELMORA_SHARED_TEXT_READ(split)
    VELMORA_SHARED_TEXT_READ(compare)
    VELMORA_SHARED_TEXT_READ(toInt)
    VELMORA_SHARED_TEXT_READ(toLongLong)
    VELMORA_SHARED_TEXT_READ(toDouble)
    VELMORA_SHARED_TEXT_READ(toLower)
    VELMORA_SHARED_TEXT_READ(toUpper)
    VELMORA_SHARED_TEXT_READ(trimmed)
    VELMORA_SHARED_TEXT_READ(size)
    VELMORA_SHARED_TEXT_READ(length)
#undef VELMORA_SHARED_TEXT_READ

    friend bool operator==(const SharedText& a, const SharedText& b) noexcept {
        return a.utf8() == b.utf8();
    }
    friend bool operator==(const SharedText& a, const QString& b) noexcept {
        return QAnyStringView::equal(QUtf8StringView(a.utf8()), QStringView(b));
    }
    friend bool operator==(const SharedText& a, QStringView b) noexcept {
        return QAnyStringView::equal(QUtf8StringView(a.utf8()), b);
    }
    friend bool operator==(const SharedText& a, const char* utf8) noexcept {
        return a.utf8() == QByteArrayView(utf8);
    }
    friend bool operator==(const SharedText& a, QLatin1StringView b) noexcept {
        return QAnyStringView::equal(QUtf8StringView(a.utf8()), b);
    }
    friend size_t qHash(const SharedText& text, size_t seed = 0) noexcept {
        return qHash(text.utf8(), seed);
    }

    // Reference-counted bytes that texts point into; made by SharedTextPool.
    struct Block {
        std::atomic<std::int64_t> refs{1};
        QByteArray bytes;
        void acquire() noexcept { refs.fetch_add(1, std::memory_order_relaxed); }
        void release() noexcept {
            if (refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
                delete this;
        }
    };

    static constexpr std::size_t MAX_INLINE = 15;
    // `utf8` must fit inline.
    static SharedText inlined(QByteArrayView utf8) noexcept;
    // A slice of `block`, which gains a reference. Offset and size must fit 31 bits.
    static SharedText slice(Block* block, std::uint32_t offset, std::uint32_t size) noexcept;

private:
    // Little endian: the last byte is the top byte of `size` when shared (below 0x80), and
    // 0x80 | length when inline.
    static_assert(std::endian::native == std::endian::little);
    struct Shared {
        Block* block;
        std::uint32_t offset;
        std::uint32_t size;
    };
    static constexpr unsigned char INLINE_TAG = 0x80;

    bool isInline() const noexcept {
        return m_raw[15] & INLINE_TAG;
    }
    Shared shared() const noexcept {
        Shared s;
        std::memcpy(&s, m_raw, sizeof s);
        return s;
    }
    void release() noexcept {
        if (!isInline())
            if (Block* block = shared().block)
                block->release();
    }
    void retain() const noexcept {
        if (!isInline())
            if (Block* block = shared().block)
                block->acquire();
    }

    alignas(8) unsigned char m_raw[16];
};

static_assert(sizeof(SharedText) == 16);

QDebug operator<<(QDebug debug, const SharedText& text);
