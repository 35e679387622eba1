// Times the npm M3U parsers on one playlist, each in a cold child process.
// Usage: node bench/peers/run.mjs FILE   (after bench/peers/install.sh)
// Prints peer_<name>_ms / peer_<name>_items per parser and peer_fastest_ms.
// Env: PEER_TIMEOUT_S (per parser, default 900), PEER_HEAP_MB (default 8192).
import { spawnSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));

// Each loader returns a function text -> item array; the import is not timed.
const PEERS = {
  iptv_playlist_parser: async () => {
    const mod = await import('iptv-playlist-parser'); // CommonJS: { parse }
    const parser = mod.default ?? mod;
    return (text) => parser.parse(text).items;
  },
  iptv_playlist: async () => {
    const { parseM3U } = await import('@iptv/playlist');
    return (text) => parseM3U(text).channels;
  },
  m3u_parser_generator: async () => {
    const { M3uParser } = await import('m3u-parser-generator');
    const parser = new M3uParser();
    return (text) => parser.parse(text).medias;
  },
};

function message(err) {
  return String(err && err.message ? err.message : err).split('\n')[0];
}

async function runOne(name, file) {
  const load = PEERS[name];
  if (!load) throw new Error(`unknown peer ${name}`);
  const parse = await load();
  const text = readFileSync(file, 'utf8');
  const t0 = process.hrtime.bigint();
  const items = parse(text);
  const count = items.length; // read inside the timed span, as a real caller would
  const t1 = process.hrtime.bigint();
  return { ms: Number(t1 - t0) / 1e6, items: count };
}

function lastLine(s) {
  const lines = String(s || '').split('\n').map((l) => l.trim()).filter(Boolean);
  // Prefer the thrown message over the stack frames after it.
  const err = lines.find((l) => /^(\w*Error|FATAL|RangeError|TypeError)\b/.test(l) || /heap out of memory/.test(l));
  return err ?? lines.at(-1) ?? '';
}

async function main(argv) {
  if (argv[0] === '--one') {
    const [, name, file] = argv;
    try {
      process.stdout.write(JSON.stringify(await runOne(name, file)) + '\n');
    } catch (err) {
      process.stdout.write(JSON.stringify({ error: message(err) }) + '\n');
      process.exitCode = 2;
    }
    return;
  }

  const file = argv[0];
  if (!file) {
    console.error('usage: node bench/peers/run.mjs FILE.m3u');
    process.exit(64);
  }
  const path = resolve(file);
  let text;
  try {
    text = readFileSync(path, 'utf8');
  } catch (err) {
    console.error(`run.mjs: cannot read ${file}: ${message(err)}`);
    process.exit(66);
  }
  if (!existsSync(join(here, 'node_modules'))) {
    console.error(`run.mjs: peers not installed; run ${join(here, 'install.sh')}`);
    process.exit(69);
  }
  const entries = (text.match(/^#EXTINF/gm) || []).length;
  console.log(`input_bytes: ${Buffer.byteLength(text, 'utf8')}`);
  console.log(`input_entries: ${entries}`);
  text = null;

  const timeoutS = Number(process.env.PEER_TIMEOUT_S || 900);
  const heapMb = Number(process.env.PEER_HEAP_MB || 8192);
  let fastest = Infinity;
  for (const name of Object.keys(PEERS)) {
    const child = spawnSync(
      process.execPath,
      [`--max-old-space-size=${heapMb}`, fileURLToPath(import.meta.url), '--one', name, path],
      { cwd: here, encoding: 'utf8', maxBuffer: 1 << 24, timeout: timeoutS * 1000 },
    );
    let result = null;
    try {
      result = JSON.parse(child.stdout.trim().split('\n').at(-1));
    } catch {
      result = null;
    }
    if (child.error || !result || result.error !== undefined) {
      const detail = result?.error
        || (child.error?.code === 'ETIMEDOUT' && `timed out after ${timeoutS} s (PEER_TIMEOUT_S)`)
        || (child.error && message(child.error))
        || lastLine(child.stderr)
        || `exit ${child.status ?? child.signal}`;
      console.log(`peer_${name}_error: ${detail}`);
      continue;
    }
    console.log(`peer_${name}_ms: ${result.ms.toFixed(1)}`);
    console.log(`peer_${name}_items: ${result.items}`);
    fastest = Math.min(fastest, result.ms);
  }
  if (fastest === Infinity) {
    console.log('peer_fastest_error: no peer parsed the file');
    process.exitCode = 1;
  } else {
    console.log(`peer_fastest_ms: ${fastest.toFixed(1)}`);
  }
}

await main(process.argv.slice(2));
