#!/usr/bin/env python3
"""Writes a large XMLTV guide, and optionally an M3U playlist of its channels, for benchmarks
and end-to-end tests. Nothing it writes belongs in the repository.

    scripts/make-test-guide.py /tmp/guide.xml.gz                    # ~1M programmes, ~600 MB unpacked
    scripts/make-test-guide.py /tmp/g.xml --channels 20 --days 2    # a small plain one
    scripts/make-test-guide.py /tmp/g.xml.xz --playlist /tmp/g.m3u

The packing follows the name: .gz gzip, .gz.gz gzip twice, .xz xz, anything else plain.
Channels use the offsets real guides mix (+0000, +0100, -0500, +0530, +0700); the first
programme starts --start (default: two days ago, midnight UTC). The output is the same for the
same arguments.

The playlist names every channel so that the guide matcher's passes all have work: most by
tvg-id (some in another case or with an "@HD" feed suffix), some only by tvg-name or title, some
by a decorated title ("[UK] NAME HD"), and some channels the guide does not have.
"""
import argparse
import datetime
import gzip
import io
import lzma
import random
import sys

OFFSETS = ["+0000", "+0100", "-0500", "+0530", "+0700"]
WORDS = ("news weather sport film drama comedy live final match report history nature world "
         "city night morning late special series season story family music talk quiz cook "
         "garden travel science island river mountain ocean winter summer road house "
         "detective murder secret king queen war peace love money time").split()
CATEGORIES = ["News", "Sports", "Movie", "Series", "Documentary", "Kids", "Music", "Talk"]


def offset_seconds(text):
    sign = -1 if text[0] == "-" else 1
    return sign * (int(text[1:3]) * 3600 + int(text[3:5]) * 60)


def xmltv_time(utc_seconds, offset):
    local = datetime.datetime.fromtimestamp(utc_seconds + offset_seconds(offset),
                                            datetime.timezone.utc)
    return local.strftime("%Y%m%d%H%M%S ") + offset


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def sentence(rng, words):
    return " ".join(rng.choice(WORDS) for _ in range(words)).capitalize()


def open_output(path):
    raw = open(path, "wb")
    if path.endswith(".gz.gz"):
        return gzip.GzipFile(fileobj=gzip.GzipFile(fileobj=raw, mode="wb", compresslevel=6),
                             mode="wb", compresslevel=6), raw
    if path.endswith(".gz"):
        return gzip.GzipFile(fileobj=raw, mode="wb", compresslevel=6), raw
    if path.endswith(".xz"):
        return lzma.LZMAFile(raw, mode="wb", preset=6), raw
    return raw, None


def channel_name(i):
    return f"Channel {i} {WORDS[i % len(WORDS)].capitalize()}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("output")
    parser.add_argument("--channels", type=int, default=900)
    parser.add_argument("--days", type=int, default=14)
    parser.add_argument("--per-day", type=int, default=80, help="programmes per channel and day")
    parser.add_argument("--start", help="UTC date of the first programme, YYYY-MM-DD")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--playlist", help="also write an M3U of the guide's channels here")
    parser.add_argument("--stream-base", default="http://127.0.0.1:1/live",
                        help="stream addresses of the playlist's entries start with this")
    args = parser.parse_args()

    if args.start:
        first = datetime.datetime.strptime(args.start, "%Y-%m-%d").replace(
            tzinfo=datetime.timezone.utc)
    else:
        today = datetime.datetime.now(datetime.timezone.utc).replace(
            hour=0, minute=0, second=0, microsecond=0)
        first = today - datetime.timedelta(days=2)
    begin = int(first.timestamp())
    length = 86400 // args.per_day
    rng = random.Random(args.seed)

    out, raw = open_output(args.output)
    text = io.TextIOWrapper(out, encoding="utf-8", newline="\n", write_through=False)
    text.write('<?xml version="1.0" encoding="UTF-8"?>\n<!DOCTYPE tv SYSTEM "xmltv.dtd">\n'
               '<tv generator-info-name="velmora make-test-guide">\n')
    for c in range(args.channels):
        text.write(f'  <channel id="ch{c}.example">\n'
                   f'    <display-name lang="en">{escape(channel_name(c))}</display-name>\n'
                   f'    <display-name>{c + 100}</display-name>\n'
                   f'    <icon src="http://logos.example/ch{c}.png"/>\n  </channel>\n')
    programmes = 0
    for c in range(args.channels):
        offset = OFFSETS[c % len(OFFSETS)]
        channel = f"ch{c}.example"
        for p in range(args.days * args.per_day):
            start = begin + p * length
            season, episode = rng.randrange(12), rng.randrange(24)
            text.write(
                f'  <programme start="{xmltv_time(start, offset)}" '
                f'stop="{xmltv_time(start + length, offset)}" channel="{channel}">\n'
                f'    <title lang="en">{escape(sentence(rng, rng.randint(1, 4)))}</title>\n'
                f'    <sub-title lang="en">{escape(sentence(rng, rng.randint(2, 5)))}</sub-title>\n'
                f'    <desc lang="en">{escape(sentence(rng, rng.randint(30, 60)))}.</desc>\n'
                f'    <category lang="en">{CATEGORIES[(c + p) % len(CATEGORIES)]}</category>\n'
                f'    <episode-num system="xmltv_ns">{season}.{episode}.</episode-num>\n'
                f'    <icon src="http://images.example/{c}/{p}.jpg"/>\n'
                f'  </programme>\n')
            programmes += 1
    text.write("</tv>\n")
    text.flush()
    text.detach()
    out.close()
    if raw:
        raw.close()

    if args.playlist:
        with open(args.playlist, "w", encoding="utf-8", newline="\n") as m3u:
            m3u.write("#EXTM3U\n")
            for c in range(args.channels):
                name = channel_name(c)
                kind = c % 10
                if kind < 6:    # by id
                    attrs = f'tvg-id="ch{c}.example"'
                elif kind == 6:  # by id, another case and a feed suffix
                    attrs = f'tvg-id="CH{c}.Example@HD"'
                elif kind == 7:  # by name
                    attrs = f'tvg-name="{name}"'
                elif kind == 8:  # by a looser name
                    attrs = 'tvg-id=""'
                    name = f"[UK] {name.upper()} HD"
                else:            # not in the guide
                    attrs = f'tvg-id="missing{c}.example"'
                    name = f"Elsewhere {c}"
                m3u.write(f'#EXTINF:-1 {attrs} group-title="Guide test",{name}\n'
                          f'{args.stream_base}/{c}.ts\n')
    print(f"{args.output}: {args.channels} channels, {programmes} programmes", file=sys.stderr)


if __name__ == "__main__":
    main()
