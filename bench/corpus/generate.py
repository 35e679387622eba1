#!/usr/bin/env python3
"""Writes a deterministic benchmark corpus: provider-style M3U playlists and Xtream JSON answers.

Usage: python3 bench/corpus/generate.py [OUTDIR] [--seed N] [--only NAME[,NAME...]] [--jobs N]
OUTDIR defaults to build/bench-corpus under the repository root. NAME is a file stem such as
m3u_10k or xtream_vod. The same seed gives the same bytes. Standard library only.
"""

import argparse
import concurrent.futures
import json
import os
import random
import re
import string
import sys
import time

DEFAULT_SEED = 20240611
REPO_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DEFAULT_OUTDIR = os.path.join(REPO_ROOT, "build", "bench-corpus")

M3U_SIZES = {"m3u_10k": 10_000, "m3u_100k": 100_000, "m3u_500k": 500_000}
CRLF_EVERYWHERE = {"m3u_100k"}  # the others end about 1 % of lines in CRLF
XTREAM_SIZES = {"xtream_live": 50_000, "xtream_vod": 100_000, "xtream_series": 20_000}

NON_SLUG = re.compile("[^a-z0-9]+")
ALNUM = string.ascii_letters + string.digits
LOWER_ALNUM = string.ascii_lowercase + string.digits
URL_SAFE = ALNUM + "-_"

# Word pools by script; names mix them.
WORDS = {
    "latin": ["Télé", "Canal", "Première", "Économie", "Música", "Niños", "Fútbol", "Zürich",
              "Kraków", "Øresund", "Ísland", "Çocuk", "Haber", "Spor", "Dünya", "Ação",
              "Notícias", "Łódź", "Škola", "Čas", "Nová", "Rai", "Sport", "News",
              "Cinema", "Kids", "Family", "Documentary", "Music", "Premium", "Gold", "Max",
              "Prime", "World", "Action", "Comedy", "Drama", "One", "Two", "Plus", "Live",
              "Arena", "Stars", "Nature", "History", "Science", "Travel", "Food", "Retro"],
    "cyrillic": ["Первый", "канал", "Россия", "Новости", "Спорт", "Кино", "Детский", "Мир",
                 "Культура", "Звезда", "Матч", "Премьер", "Дом", "Наука", "История", "Юмор",
                 "Україна", "Єдині", "Їжа", "Бокс", "Футбол", "Музыка", "Сериал", "Хит"],
    "arabic": ["الجزيرة", "العربية", "أخبار", "رياضة", "أفلام", "مسلسلات", "أطفال", "وثائقي",
               "دبي", "أبوظبي", "الأولى", "الثانية", "بي", "إن", "سبورت", "دراما", "كوميدي", "مصر"],
    "cjk": ["中央电视台", "新闻", "体育", "电影", "综合", "少儿", "纪录", "音乐", "凤凰卫视",
            "日本テレビ", "フジテレビ", "ニュース", "アニメ", "映画", "뉴스", "스포츠", "드라마",
            "영화", "예능", "한국", "東森", "華視", "台視"],
    "greek": ["Ελληνική", "Ειδήσεις", "Αθλητικά", "Ταινίες", "Παιδικά", "Μουσική", "Σειρές",
              "Κύπρος", "Αθήνα", "Θεσσαλονίκη", "Ντοκιμαντέρ", "Κωμωδία", "Δράμα"],
}
SCRIPT_WEIGHTS = [("latin", 62), ("cyrillic", 12), ("arabic", 10), ("cjk", 10), ("greek", 6)]

COUNTRIES = [("UK", "uk", "latin"), ("US", "us", "latin"), ("DE", "de", "latin"),
             ("FR", "fr", "latin"), ("ES", "es", "latin"), ("IT", "it", "latin"),
             ("PT", "pt", "latin"), ("PL", "pl", "latin"), ("TR", "tr", "latin"),
             ("NL", "nl", "latin"), ("SE", "se", "latin"), ("CZ", "cz", "latin"),
             ("RU", "ru", "cyrillic"), ("UA", "ua", "cyrillic"), ("AR", "ar", "arabic"),
             ("EG", "eg", "arabic"), ("CN", "cn", "cjk"), ("JP", "jp", "cjk"),
             ("KR", "kr", "cjk"), ("GR", "gr", "greek"), ("CY", "cy", "greek"),
             ("IN", "in", "latin"), ("BR", "br", "latin"), ("MX", "mx", "latin")]

LIVE_CATEGORIES = ["Sports", "News", "Entertainment", "Movies", "Kids", "Documentary", "Music",
                   "General", "Religious", "Local", "Premium", "Sports PPV", "Football",
                   "Cinema", "Series 24/7", "Regional", "Radio", "4K UHD", "Adult Free",
                   "Events", "Nature", "Lifestyle", "Shopping", "Culture"]
LIVE_CATEGORY_NATIVE = {
    "cyrillic": ["Спорт", "Новости", "Кино", "Детские", "Музыка", "Региональные", "Познавательные"],
    "arabic": ["رياضة", "أخبار", "أفلام", "أطفال", "وثائقي", "دينية", "منوعات"],
    "cjk": ["体育", "新闻", "电影", "少儿", "纪录", "综合", "地方"],
    "greek": ["Αθλητικά", "Ειδήσεις", "Ταινίες", "Παιδικά", "Ντοκιμαντέρ", "Μουσική"],
    "latin": ["Noticias", "Deportes", "Películas", "Infantil", "Música", "Información",
              "Divertissement", "Séries", "Nachrichten", "Unterhaltung"],
}
MOVIE_GENRES = ["Action", "Comedy", "Drama", "Horror", "Thriller", "Sci-Fi", "Animation",
                "Family", "Romance", "Documentary", "Crime", "Adventure", "Fantasy", "War",
                "Western", "Mystery", "History", "Music", "Biography", "Sport"]
SERIES_GENRES = ["Drama", "Crime", "Comedy", "Sci-Fi & Fantasy", "Action & Adventure",
                 "Mystery", "Animation", "Documentary", "Reality", "Kids", "War & Politics"]
QUALITY = ["", "", "", " HD", " FHD", " SD", " 4K", " HEVC", " HD+", " (720p)", " ᴴᴰ", " ᶠᴴᴰ"]
FIRST_NAMES = ["Anna", "José", "Zoë", "Mikhail", "Иван", "Ольга", "Ahmed", "محمد", "Yuki",
               "佐藤", "민준", "Νίκος", "Élodie", "Søren", "Łukasz", "Chen", "Priya", "Tom",
               "Emma", "Liam", "Noah", "Olivia", "Mateo", "Sofía", "Björn", "Ayşe"]
LAST_NAMES = ["Smith", "García", "Müller", "Иванов", "Петрова", "Al-Farsi", "الحسن", "Tanaka",
              "田中", "김", "Παπαδόπουλος", "Dubois", "Nowak", "Rossi", "Öztürk", "Johnson",
              "Nguyễn", "Kowalski", "Brown", "Novák", "Silva", "Andersson"]
PLOT_WORDS = ["a", "the", "of", "young", "detective", "family", "secret", "city", "war",
              "love", "must", "find", "lost", "past", "dark", "journey", "kingdom", "truth",
              "after", "mysterious", "murder", "returns", "home", "friends", "power", "team",
              "village", "ancient", "future", "struggle", "survive", "empire", "heist",
              "семья", "тайна", "город", "عائلة", "سر", "秘密", "家族", "μυστικό", "πόλη"]
USER_AGENTS = ["Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
               "Chrome/120.0.0.0 Safari/537.36",
               "VLC/3.0.20 LibVLC/3.0.20", "okhttp/4.9.3", "Lavf/58.76.100",
               "Mozilla/5.0 (SMART-TV; Linux; Tizen 6.0) AppleWebKit/537.36"]
LIVE_LOGO_HOSTS = ["http://logo.provider-cdn.net/picons", "http://icons.iptvpanel.tv/images",
                   "http://pics.stream-epg.com/logos", "https://picons.tvlogo-mirror.org/build-source/logos"]
POSTER_HOST = "https://image.tmdb.org/t/p/w600_and_h900_bestv2"
STREAM_HOSTS = ["http://line.premium-ott.net:8080", "http://cdn4.fastiptv.tv:8080",
                "http://srv.megaott.xyz:25461"]


class Rng:
    """random.Random with cheap helpers; the stdlib randint/choice dominate run time otherwise."""

    POOL = 1 << 16

    def __init__(self, seed):
        self._r = random.Random(seed)
        self.random = self._r.random
        self.sample = self._r.sample
        self._pools = {a: "".join(self._r.choices(a, k=self.POOL))
                       for a in (ALNUM, LOWER_ALNUM, URL_SAFE)}

    def below(self, n):
        return int(self.random() * n)

    def int(self, lo, hi):
        return lo + int(self.random() * (hi - lo + 1))

    def uniform(self, lo, hi):
        return lo + (hi - lo) * self.random()

    def pick(self, seq):
        return seq[int(self.random() * len(seq))]

    def pick_w(self, seq, weights):
        x = self.random() * sum(weights)
        for item, w in zip(seq, weights):
            if x < w:
                return item
            x -= w
        return seq[-1]

    def token(self, n, alphabet=ALNUM):
        # A window of a random pool: random-looking, far cheaper than n draws.
        i = int(self.random() * (self.POOL - n))
        return self._pools[alphabet][i:i + n]


def file_rng(seed, stem):
    # Each file gets its own stream, so --only gives identical bytes.
    return Rng(f"{seed}:{stem}")


def pick_script(r):
    x = r.below(100)
    for script, w in SCRIPT_WEIGHTS:
        if x < w:
            return script
        x -= w
    return "latin"


def words(r, script, lo, hi):
    pool = WORDS[script]
    return " ".join(r.pick(pool) for _ in range(r.int(lo, hi)))


def logo_url(r):
    host = r.pick(LIVE_LOGO_HOSTS)
    if "build-source" in host:
        return f"{host}/{r.token(r.int(6, 20), LOWER_ALNUM)}.{r.pick(['png', 'svg'])}"
    return f"{host}/{r.int(1, 99999)}/{r.token(r.int(8, 32), LOWER_ALNUM)}.png"


def poster_url(r):
    if r.random() < 0.8:
        return f"{POSTER_HOST}/{r.token(27)}.jpg"
    return f"http://img.provider-cdn.net/posters/{r.int(1000, 99999)}/{r.token(r.int(16, 40))}.jpg"


def long_query(r):
    parts = []
    target = r.int(100, 300)
    n = 0
    while n < target:
        key = r.pick(["token", "sig", "expires", "hash", "uid", "session", "e", "st"])
        p = f"{key}={r.token(r.int(8, 64), URL_SAFE)}"
        parts.append(p)
        n += len(p) + 1
    return "?" + "&".join(parts)[:target].rstrip("&=")


def make_live_groups(r):
    groups = set()
    while len(groups) < 300:
        code, _, script = r.pick(COUNTRIES)
        style = r.below(10)
        cat = r.pick(LIVE_CATEGORIES)
        if style < 4:
            g = f"{code} | {cat}"
        elif style < 6:
            g = f"{code}: {r.pick(LIVE_CATEGORY_NATIVE[script])}"
        elif style == 6:
            g = f"{cat},{r.pick(['Local', 'Regional', 'International', 'HD'])}"
        elif style == 7:
            g = f"{code} - {cat} {r.pick(['HD', 'FHD', '4K', 'VIP', 'Backup'])}"
        elif style == 8:
            g = f"|{code}| {cat.upper()}"
        else:
            g = f"{r.pick(LIVE_CATEGORY_NATIVE[script])} ({code})"
        groups.add(g)
    return sorted(groups)


def make_movie_groups(r):
    groups = set()
    while len(groups) < 100:
        style = r.below(6)
        genre = r.pick(MOVIE_GENRES)
        lang = r.pick(["EN", "DE", "FR", "ES", "IT", "TR", "AR", "RU", "MULTI"])
        if style == 0:
            g = f"VOD | {genre}"
        elif style == 1:
            g = f"{lang} - {genre} {r.int(1990, 2024)}"
        elif style == 2:
            g = f"{lang} | {genre}"
        elif style == 3:
            g = f"Фильмы | {r.pick(['Боевики', 'Комедии', 'Драмы', 'Ужасы', 'Мультфильмы'])}"
        elif style == 4:
            g = f"أفلام | {r.pick(['عربية', 'أجنبية', 'كرتون', 'هندية'])}"
        else:
            g = f"{lang} {genre},{r.pick(['4K', 'Netflix', 'Disney+', 'Top'])}"
        groups.add(g)
    return sorted(groups)


def make_series_groups(r):
    groups = set()
    while len(groups) < 60:
        style = r.below(4)
        genre = r.pick(SERIES_GENRES)
        lang = r.pick(["EN", "DE", "FR", "ES", "TR", "AR", "RU", "KR", "JP"])
        if style == 0:
            g = f"SERIES | {genre}"
        elif style == 1:
            g = f"{lang} - {genre}"
        elif style == 2:
            g = f"{lang} | {r.pick(['Netflix', 'HBO', 'Apple TV+', 'Prime', 'Hulu'])} {genre}"
        else:
            g = f"Сериалы | {genre}" if r.random() < 0.5 else f"مسلسلات | {genre}"
        groups.add(g)
    return sorted(groups)


def channel_name(r):
    code, cc, script = r.pick(COUNTRIES)
    if r.random() < 0.25:
        script = pick_script(r)
    base = words(r, script, 1, 3)
    if r.random() < 0.3:
        base += f" {r.int(1, 12)}"
    prefix = r.pick([f"{code}: ", f"{code} | ", f"|{code}| ", f"{code} - ", ""])
    return prefix + base + r.pick(QUALITY), base, cc


def movie_title(r):
    script = pick_script(r)
    title = words(r, script, 1, 5)
    year = r.int(1960, 2024)
    style = r.below(4)
    if style == 0:
        return f"{title} ({year})", year
    if style == 1:
        return f"{r.pick(['EN', 'DE', 'FR', 'MULTI', '4K-EN'])} - {title} ({year})", year
    if style == 2:
        return f"{title} [{year}]", year
    return title, year


def series_title(r):
    return words(r, pick_script(r), 1, 4)


def tvg_id(r, base, cc):
    if r.random() < 0.15:
        return ""
    slug = NON_SLUG.sub("", base.lower())[:16] or r.token(8, LOWER_ALNUM)
    return f"{slug}.{cc}"


# ---- M3U ----

def m3u_entries(r, total, host, user, pw):
    live_groups = make_live_groups(r)
    movie_groups = make_movie_groups(r)
    series_groups = make_series_groups(r)
    n_live = total * 70 // 100
    n_movie = total * 20 // 100
    n_series = total - n_live - n_movie

    sid = r.int(10_000, 20_000)
    # Providers list entries group by group.
    made = 0
    while made < n_live:
        group = r.pick(live_groups)
        for _ in range(min(r.int(5, 120), n_live - made)):
            name, base, cc = channel_name(r)
            sid += r.int(1, 4)
            ext = r.pick_w([".ts", "", ".m3u8"], [70, 20, 10])
            url = f"{host}/live/{user}/{pw}/{sid}{ext}"
            yield ("live", name, tvg_id(r, base, cc), logo_url(r) if r.random() < 0.9 else "",
                   group, url)
            made += 1

    made = 0
    while made < n_movie:
        group = r.pick(movie_groups)
        for _ in range(min(r.int(10, 300), n_movie - made)):
            name, _ = movie_title(r)
            sid += r.int(1, 3)
            ext = r.pick_w([".mkv", ".mp4", ".avi"], [60, 37, 3])
            url = f"{host}/movie/{user}/{pw}/{sid}{ext}"
            yield ("movie", name, "", poster_url(r), group, url)
            made += 1

    made = 0
    while made < n_series:
        group = r.pick(series_groups)
        show = series_title(r)
        cover = poster_url(r)
        for season in range(1, r.int(1, 6) + 1):
            for ep in range(1, r.int(5, 20) + 1):
                if made >= n_series:
                    break
                sid += r.int(1, 2)
                url = f"{host}/series/{user}/{pw}/{sid}.{r.pick(['mkv', 'mkv', 'mp4'])}"
                yield ("series", f"{show} S{season:02d} E{ep:02d}", "", cover, group, url)
                made += 1


def write_m3u(path, name, total, r):
    host = r.pick(STREAM_HOSTS)
    user = r.token(10, ALNUM)
    pw = r.token(10, ALNUM)
    crlf_all = name in CRLF_EVERYWHERE
    rand = r.random
    size = 0
    out = []

    def emit(line):
        out.append(line)
        out.append("\r\n" if crlf_all or rand() < 0.01 else "\n")

    with open(path, "wb") as f:
        if rand() < 0.67:
            epg = f"{host}/xmltv.php?username={user}&password={pw}"
            emit(f'#EXTM3U x-tvg-url="{epg}" url-tvg="{epg}"')
        else:
            emit("#EXTM3U")
        for kind, title, tid, logo, group, url in m3u_entries(r, total, host, user, pw):
            emit(f'#EXTINF:-1 tvg-id="{tid}" tvg-name="{title}" tvg-logo="{logo}" '
                 f'group-title="{group}",{title}')
            if rand() < 0.05:
                emit(f"#EXTGRP:{group}")
            if rand() < 0.03:
                emit(f"#EXTVLCOPT:http-user-agent={r.pick(USER_AGENTS)}")
                if rand() < 0.5:
                    emit(f"#EXTVLCOPT:http-referrer={host}/")
            if rand() < 0.03:
                url += long_query(r)
            emit(url)
            if len(out) > 100_000:
                size += f.write("".join(out).encode("utf-8"))
                out.clear()
        size += f.write("".join(out).encode("utf-8"))
    return size, total


# ---- Xtream ----

def added_ts(r):
    return str(r.int(1_400_000_000, 1_720_000_000))


def write_json(path, items):
    raw = json.dumps(items, ensure_ascii=False, separators=(",", ":")).encode("utf-8")
    with open(path, "wb") as f:
        f.write(raw)
    return len(raw), len(items)


def xtream_live(r, n):
    cats = list(range(1, 301))
    out = []
    sid = r.int(1_000, 5_000)
    for i in range(1, n + 1):
        name, base, cc = channel_name(r)
        sid += r.int(1, 3)
        cat = r.pick(cats)
        archive = 1 if r.random() < 0.2 else 0
        tid = tvg_id(r, base, cc)
        out.append({
            "num": i, "name": name, "stream_type": "live", "stream_id": sid,
            "stream_icon": logo_url(r) if r.random() < 0.9 else "",
            "epg_channel_id": tid if tid and r.random() < 0.85 else None,
            "added": added_ts(r), "is_adult": 1 if r.random() < 0.01 else 0,
            "category_id": str(cat), "category_ids": [cat], "custom_sid": "",
            "tv_archive": archive, "direct_source": "",
            "tv_archive_duration": 7 if archive else 0,
        })
    return out


def xtream_vod(r, n):
    cats = list(range(301, 401))
    out = []
    sid = r.int(100_000, 200_000)
    for i in range(1, n + 1):
        name, _ = movie_title(r)
        sid += r.int(1, 3)
        cat = r.pick(cats)
        score = round(r.uniform(2.0, 9.5), 1)
        k = r.random()
        if k < 0.70:
            rating = str(score)
        elif k < 0.82:
            rating = ""
        elif k < 0.92:
            rating = score
        else:
            rating = int(score)
        k = r.random()
        if k < 0.75:
            tmdb = str(r.int(100, 1_200_000))
        elif k < 0.9:
            tmdb = ""
        else:
            tmdb = r.int(100, 1_200_000)
        out.append({
            "num": i, "name": name, "stream_type": "movie", "stream_id": sid,
            "stream_icon": poster_url(r), "rating": rating,
            "rating_5based": round(score / 2, 1) if rating != "" else 0,
            "tmdb": tmdb, "trailer": "" if r.random() < 0.8 else r.token(11, URL_SAFE),
            "added": added_ts(r), "is_adult": 0, "category_id": str(cat),
            "category_ids": [cat],
            "container_extension": r.pick_w(["mkv", "mp4", "avi"], [60, 37, 3]),
            "custom_sid": "", "direct_source": "",
        })
    return out


def person(r):
    return f"{r.pick(FIRST_NAMES)} {r.pick(LAST_NAMES)}"


def xtream_series(r, n):
    cats = list(range(401, 461))
    out = []
    sid = r.int(1_000, 3_000)
    for i in range(1, n + 1):
        sid += r.int(1, 3)
        cat = r.pick(cats)
        score = round(r.uniform(3.0, 9.6), 1)
        date = f"{r.int(1990, 2024)}-{r.int(1, 12):02d}-{r.int(1, 28):02d}"
        plot = " ".join(r.pick(PLOT_WORDS) for _ in range(r.int(8, 60))).capitalize() + "."
        out.append({
            "num": i, "name": series_title(r), "series_id": sid, "cover": poster_url(r),
            "plot": plot, "cast": ", ".join(person(r) for _ in range(r.int(0, 6))),
            "director": person(r) if r.random() < 0.7 else "",
            "genre": " / ".join(r.sample(SERIES_GENRES, r.int(1, 3))),
            "releaseDate": date, "release_date": date, "last_modified": added_ts(r),
            "rating": str(score) if r.random() < 0.9 else "", "rating_5based": round(score / 2, 1),
            "backdrop_path": [poster_url(r).replace("w600_and_h900_bestv2", "w1280")
                              for _ in range(r.int(0, 2))],
            "youtube_trailer": "" if r.random() < 0.6 else r.token(11, URL_SAFE),
            "tmdb": str(r.int(1000, 250_000)) if r.random() < 0.85 else "",
            "episode_run_time": str(r.pick([0, 22, 24, 30, 42, 45, 50, 55, 60])),
            "category_id": str(cat), "category_ids": [cat],
        })
    return out


XTREAM_BUILDERS = {"xtream_live": xtream_live, "xtream_vod": xtream_vod,
                   "xtream_series": xtream_series}


def build(outdir, seed, stem):
    t0 = time.perf_counter()
    r = file_rng(seed, stem)
    if stem in M3U_SIZES:
        path = os.path.join(outdir, stem + ".m3u")
        size, count = write_m3u(path, stem, M3U_SIZES[stem], r)
    else:
        path = os.path.join(outdir, stem + ".json")
        size, count = write_json(path, XTREAM_BUILDERS[stem](r, XTREAM_SIZES[stem]))
    return (f"{path}: {size} bytes ({size / 1048576:.1f} MiB), {count} entries, "
            f"{time.perf_counter() - t0:.1f} s")


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("outdir", nargs="?", default=DEFAULT_OUTDIR)
    ap.add_argument("--seed", type=int, default=DEFAULT_SEED)
    ap.add_argument("--only", default="", help="comma-separated file stems, e.g. m3u_10k,xtream_vod")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1,
                    help="files built in parallel (output does not depend on it)")
    args = ap.parse_args(argv)

    known = list(M3U_SIZES) + list(XTREAM_SIZES)
    wanted = [s.strip() for s in args.only.split(",") if s.strip()] or known
    unknown = [s for s in wanted if s not in known]
    if unknown:
        ap.error(f"unknown file stem(s): {', '.join(unknown)}; known: {', '.join(known)}")
    # Largest first, so the long one starts at once.
    stems = sorted((s for s in known if s in wanted),
                   key=lambda s: -(M3U_SIZES.get(s, 0) * 3 + XTREAM_SIZES.get(s, 0) * 4))

    os.makedirs(args.outdir, exist_ok=True)
    t0 = time.perf_counter()
    if args.jobs <= 1 or len(stems) == 1:
        for stem in stems:
            print(build(args.outdir, args.seed, stem), flush=True)
    else:
        with concurrent.futures.ProcessPoolExecutor(max_workers=args.jobs) as pool:
            futures = [pool.submit(build, args.outdir, args.seed, s) for s in stems]
            for fut in concurrent.futures.as_completed(futures):
                print(fut.result(), flush=True)
    print(f"corpus written to {args.outdir} in {time.perf_counter() - t0:.1f} s", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
