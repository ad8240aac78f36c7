// Draws the land/sea outline of the fixed "Europe and Orient" map.
//
// Natural Earth land (world-atlas) is projected with a conic projection and
// rasterised finely; a smoothing thin-plate spline maps every map tile onto
// that plane so that the real places of the 100 capitals (and a few coast
// and river-mouth points) land on their tiles. Each tile gets the fraction of
// land under it, and the tiles with the most land are made land until the
// exact land count is reached, with the capitals, the fixed tiles, the
// river-mouth search lines and the painter rectangles respected.
//
// Usage: node make_outline.mjs [--preview-dir DIR] [--crops] [--trials N]
// Writes world/data/europe_outline.txt (230 lines of 330 '#'/'.') and PNG
// previews into DIR (default /tmp): europe_outline.png (land green, pale green
// where the tile is under half land, orange/purple where a fixed tile overrode
// the geography, capitals red, capital 25 magenta, search lines yellow with
// the mouth white, folds of the fit black) and europe_landscape.png (land
// tinted by its painter rectangle); --crops adds four enlarged quarters.
// Exits non-zero when a constraint does not hold. Section 8 lists helpers.

import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';
import { feature } from 'topojson-client';
import { geoArea, geoConicEquidistant, geoStream } from 'd3-geo';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '..', '..');
const args = process.argv.slice(2);
const previewDir = args.includes('--preview-dir') ? args[args.indexOf('--preview-dir') + 1] : '/tmp';

const C = JSON.parse(fs.readFileSync(path.join(here, 'constraints.json'), 'utf8'));
const A = JSON.parse(fs.readFileSync(path.join(here, 'anchors.json'), 'utf8'));
const W = C.width, H = C.height;
const LAND = C.landTiles;
if (LAND + C.seaTiles !== W * H) throw new Error('land + sea must fill the grid');

const idx = (x, y) => (y - 1) * W + (x - 1);           // 1-based tile -> array index
const inGrid = (x, y) => x >= 1 && x <= W && y >= 1 && y <= H;

// ---------------------------------------------------------------------------
// 1. Land raster on the projected plane (kilometres).
const projection = geoConicEquidistant()
  .parallels([35, 55]).rotate([-20, 0]).center([0, 45])
  .scale(6371).translate([0, 0]);

const CELL = 2;                                        // km per raster cell
const bbox = (() => {
  let x0 = Infinity, y0 = Infinity, x1 = -Infinity, y1 = -Infinity;
  for (let lon = -25; lon <= 70; lon += 1) for (let lat = 10; lat <= 72; lat += 1) {
    const [px, py] = projection([lon, lat]);
    x0 = Math.min(x0, px); y0 = Math.min(y0, py); x1 = Math.max(x1, px); y1 = Math.max(y1, py);
  }
  return [Math.floor(x0), Math.floor(y0), Math.ceil(x1), Math.ceil(y1)];
})();
projection.clipExtent([[bbox[0], bbox[1]], [bbox[2], bbox[3]]]);
const RW = Math.ceil((bbox[2] - bbox[0]) / CELL), RH = Math.ceil((bbox[3] - bbox[1]) / CELL);
const raster = new Uint8Array(RW * RH);

function projectRings(geo) {
  const rings = [];
  let cur = null;
  const sink = {
    point(x, y) { cur.push(x, y); },
    lineStart() { cur = []; },
    lineEnd() { if (cur.length >= 6) rings.push(cur); cur = null; },
    polygonStart() {}, polygonEnd() {}, sphere() {},
  };
  geoStream(geo, projection.stream(sink));
  return rings;
}

// Even-odd scanline fill of projected rings; value v is written inside.
function fillRings(rings, v) {
  const rows = Array.from({ length: RH }, () => []);
  for (const r of rings) {
    const n = r.length / 2;
    for (let i = 0; i < n; i++) {
      const ax = r[2 * i], ay = r[2 * i + 1];
      const j2 = (i + 1) % n, bx = r[2 * j2], by = r[2 * j2 + 1];
      if (ay === by) continue;
      const ylo = Math.min(ay, by), yhi = Math.max(ay, by);
      let j0 = Math.ceil((ylo - bbox[1]) / CELL - 0.5), j1 = Math.floor((yhi - bbox[1]) / CELL - 0.5);
      j0 = Math.max(j0, 0); j1 = Math.min(j1, RH - 1);
      for (let j = j0; j <= j1; j++) {
        const yc = bbox[1] + (j + 0.5) * CELL;
        if (yc < ylo || yc >= yhi) continue;
        rows[j].push(ax + (yc - ay) * (bx - ax) / (by - ay));
      }
    }
  }
  for (let j = 0; j < RH; j++) {
    const xs = rows[j].sort((a, b) => a - b);
    for (let k = 0; k + 1 < xs.length; k += 2) {
      const i0 = Math.max(0, Math.ceil((xs[k] - bbox[0]) / CELL - 0.5));
      const i1 = Math.min(RW - 1, Math.floor((xs[k + 1] - bbox[0]) / CELL - 0.5));
      for (let i = i0; i <= i1; i++) raster[j * RW + i] = v;
    }
  }
}

const topo = JSON.parse(fs.readFileSync(path.join(here, 'node_modules/world-atlas/land-50m.json'), 'utf8'));
fillRings(projectRings(feature(topo, topo.objects.land)), 1);
// A small polygon from a hand-drawn ring, whichever way round it was drawn
// (d3 takes a ring's winding to tell the inside from the outside).
function polyGeo(ring) {
  const closed = ring[0][0] === ring.at(-1)[0] && ring[0][1] === ring.at(-1)[1] ? ring : [...ring, ring[0]];
  const g = { type: 'Polygon', coordinates: [closed] };
  return geoArea(g) > 2 * Math.PI ? { type: 'Polygon', coordinates: [[...closed].reverse()] } : g;
}
// Hand-drawn water the modern coastline lacks (the medieval Zuiderzee).
for (const w of A.extraWater ?? []) fillRings(projectRings(polyGeo(w.ring)), 0);

function landAt(px, py) {
  const i = Math.floor((px - bbox[0]) / CELL), j = Math.floor((py - bbox[1]) / CELL);
  if (i < 0 || j < 0 || i >= RW || j >= RH) return 0;
  return raster[j * RW + i];
}

// ---------------------------------------------------------------------------
// 2. Smoothing thin-plate spline: tile (x, y) -> projected (px, py).
const controls = [];
for (const cap of C.capitals) {
  const a = A.capitals[String(cap.region)];
  if (!(a[3] > 0)) continue;                           // weight 0: the tile is only kept land
  const [px, py] = projection([a[0], a[1]]);
  controls.push({ name: `${cap.region} ${a[2]}`, sx: cap.x, sy: cap.y, px, py, w: a[3] });
}
for (const e of A.extra ?? []) {
  const [px, py] = projection([e.lon, e.lat]);
  controls.push({ name: e.name, sx: e.x, sy: e.y, px, py, w: e.weight ?? 1 });
}
const LAMBDA = A.smoothing ?? 0.02;
const NORM = 100;                                      // tile units per spline unit
const U = (r2) => (r2 <= 0 ? 0 : r2 * Math.log(r2) * 0.5);

function solve(M, b) {                                 // Gaussian elimination, partial pivoting
  const n = b.length;
  const a = M.map((row, i) => [...row, ...b[i]]);
  const m = b[0].length;
  for (let c = 0; c < n; c++) {
    let p = c;
    for (let r = c + 1; r < n; r++) if (Math.abs(a[r][c]) > Math.abs(a[p][c])) p = r;
    [a[c], a[p]] = [a[p], a[c]];
    for (let r = 0; r < n; r++) {
      if (r === c) continue;
      const f = a[r][c] / a[c][c];
      if (f !== 0) for (let k = c; k < n + m; k++) a[r][k] -= f * a[c][k];
    }
  }
  return a.map((row, i) => row.slice(n).map((v) => v / a[i][i]));
}

const N = controls.length;
const sxs = controls.map((c) => c.sx / NORM), sys = controls.map((c) => c.sy / NORM);
const M = [];
for (let i = 0; i < N + 3; i++) M.push(new Array(N + 3).fill(0));
for (let i = 0; i < N; i++) {
  for (let j = 0; j < N; j++) {
    const dx = sxs[i] - sxs[j], dy = sys[i] - sys[j];
    M[i][j] = U(dx * dx + dy * dy);
  }
  M[i][i] += LAMBDA / controls[i].w;
  M[i][N] = M[N][i] = 1;
  M[i][N + 1] = M[N + 1][i] = sxs[i];
  M[i][N + 2] = M[N + 2][i] = sys[i];
}
const rhs = controls.map((c) => [c.px, c.py]).concat([[0, 0], [0, 0], [0, 0]]);
const coef = solve(M, rhs);

function warp(x, y) {
  const u = x / NORM, v = y / NORM;
  let px = coef[N][0] + coef[N + 1][0] * u + coef[N + 2][0] * v;
  let py = coef[N][1] + coef[N + 1][1] * u + coef[N + 2][1] * v;
  for (let i = 0; i < N; i++) {
    const dx = u - sxs[i], dy = v - sys[i];
    const k = U(dx * dx + dy * dy);
    px += coef[i][0] * k; py += coef[i][1] * k;
  }
  return [px, py];
}

// Fit report: how far each control point ends up from its tile, and folds.
const fitReport = controls.map((c) => {
  const [px, py] = warp(c.sx, c.sy);
  const [ax, ay] = warp(c.sx + 1, c.sy), [bx, by] = warp(c.sx, c.sy + 1);
  const km = Math.sqrt(Math.abs((ax - px) * (by - py) - (ay - py) * (bx - px)));
  return { name: c.name, tiles: Math.hypot(px - c.px, py - c.py) / km, kmPerTile: km };
}).sort((a, b) => b.tiles - a.tiles);

// ---------------------------------------------------------------------------
// 3. Land fraction per tile (S x S samples per tile).
const S = 5;
const GX = W * S, GY = H * S;
const gp = new Float64Array(GX * GY * 2);
for (let j = 0; j < GY; j++) for (let i = 0; i < GX; i++) {
  const [px, py] = warp(0.5 + (i + 0.5) / S, 0.5 + (j + 0.5) / S);
  gp[2 * (j * GX + i)] = px; gp[2 * (j * GX + i) + 1] = py;
}
const frac = new Float64Array(W * H);
const folded = new Uint8Array(W * H);
let folds = 0;
for (let y = 1; y <= H; y++) for (let x = 1; x <= W; x++) {
  let n = 0;
  for (let b = 0; b < S; b++) for (let a = 0; a < S; a++) {
    const g = ((y - 1) * S + b) * GX + (x - 1) * S + a;
    n += landAt(gp[2 * g], gp[2 * g + 1]);
  }
  frac[idx(x, y)] = n / (S * S);
  // orientation of the tile's image: east must stay east of west, south south of north
  const g0 = ((y - 1) * S) * GX + (x - 1) * S, g1 = g0 + S - 1, g2 = g0 + (S - 1) * GX;
  const ex = gp[2 * g1] - gp[2 * g0], ey = gp[2 * g1 + 1] - gp[2 * g0 + 1];
  const sx = gp[2 * g2] - gp[2 * g0], sy = gp[2 * g2 + 1] - gp[2 * g0 + 1];
  if (ex * sy - ey * sx <= 0) { folds++; folded[idx(x, y)] = 1; }
}

// ---------------------------------------------------------------------------
// 4. Constraints and the exact land count.
const cover = new Uint8Array(W * H);                   // inside some painter rectangle
for (const r of C.painterRects)
  for (let y = r.y[0]; y <= r.y[1]; y++) for (let x = r.x[0]; x <= r.x[1]; x++) cover[idx(x, y)] = 1;
const capitalAt = new Int16Array(W * H);
for (const c of C.capitals) capitalAt[idx(c.x, c.y)] = c.region;

const FREE = 0, FORCE_LAND = 1, FORCE_SEA = 2;
function baseForce() {
  const f = new Uint8Array(W * H);
  for (let i = 0; i < W * H; i++) if (!cover[i]) f[i] = FORCE_SEA;
  for (const [x, y] of C.landOutsidePainters.tiles) f[idx(x, y)] = FORCE_LAND;
  for (const c of C.capitals) f[idx(c.x, c.y)] = FORCE_LAND;
  for (const [x, y] of C.fixedLand) f[idx(x, y)] = FORCE_LAND;
  for (const [x, y] of C.fixedSea) f[idx(x, y)] = FORCE_SEA;
  f[idx(C.capitalOnSea.x, C.capitalOnSea.y)] = FORCE_SEA;
  return f;
}

// Tiles of a river-mouth search line in scan order.
const lineTiles = (l) => {
  const t = [];
  for (let y = l.y[0]; y <= l.y[1]; y++) for (let x = l.x[0]; x <= l.x[1]; x++) t.push([x, y]);
  return t;
};
const STEP = { north: [0, -1], east: [1, 0], south: [0, 1], west: [-1, 0] };

// Hand-set tiles (anchors.json): around the river mouths, where geography
// alone leaves a search line without a safe coast tile, and in straits
// narrower than a tile that should stay open to ships.
function applyMouthFixes(force) {
  for (const m of [...(A.mouths ?? []), ...(A.straits ?? [])]) {
    for (const [x, y] of m.land ?? []) force[idx(x, y)] = FORCE_LAND;
    for (const [x, y] of m.sea ?? []) force[idx(x, y)] = FORCE_SEA;
  }
}

// Land score: land fraction, ties broken by the surrounding land fraction.
const score = new Float64Array(W * H);
for (let y = 1; y <= H; y++) for (let x = 1; x <= W; x++) {
  let s = 0, n = 0;
  for (let dy = -2; dy <= 2; dy++) for (let dx = -2; dx <= 2; dx++) if (inGrid(x + dx, y + dy)) { s += frac[idx(x + dx, y + dy)]; n++; }
  score[idx(x, y)] = frac[idx(x, y)] + 0.01 * (s / n);
}

function selectLand(force) {
  const land = new Uint8Array(W * H);
  let forced = 0;
  const free = [];
  for (let i = 0; i < W * H; i++) {
    if (force[i] === FORCE_LAND) { land[i] = 1; forced++; } else if (force[i] === FREE) free.push(i);
  }
  const want = LAND - forced;
  if (want < 0 || want > free.length) throw new Error(`cannot reach ${LAND} land tiles: forced ${forced}, free ${free.length}`);
  free.sort((a, b) => score[b] - score[a] || a - b);
  for (let k = 0; k < want; k++) land[free[k]] = 1;
  return { land, threshold: free.length ? score[free[Math.max(0, want - 1)]] : 0, forced };
}

const isCapital = (x, y) => capitalAt[idx(x, y)] !== 0;
function seaAt(land, x, y) { return !inGrid(x, y) || !land[idx(x, y)]; }
function isCoast(land, x, y) {
  if (!inGrid(x, y) || !land[idx(x, y)] || isCapital(x, y)) return false;
  for (let dy = -1; dy <= 1; dy++) for (let dx = -1; dx <= 1; dx++)
    if ((dx || dy) && seaAt(land, x + dx, y + dy)) return true;
  return false;
}
// Mouth search on a land mask: the first coast tile of the line, or null.
function searchMouth(land, l) {
  for (const [x, y] of lineTiles(l)) if (isCoast(land, x, y)) return [x, y];
  return null;
}
// Can a river take its first step from the mouth? (next tile in its main
// direction, or one of the two sideways wobbles, is land and no coast)
function canGrow(land, l, m) {
  const [dx, dy] = STEP[l.growth];
  const cand = dx ? [[m[0] + dx, m[1] - 1], [m[0] + dx, m[1]], [m[0] + dx, m[1] + 1]] : [[m[0] - 1, m[1] + dy], [m[0], m[1] + dy], [m[0] + 1, m[1] + dy]];
  return cand.filter(([x, y]) => inGrid(x, y) && land[idx(x, y)] && !isCoast(land, x, y)).length;
}

// Monte Carlo of the coast roughening that follows the outline: how often does
// each search line still find a coast tile? The roughening only reaches a few
// tiles from the coast, so each line is simulated in a window around it, with
// the pass's own order (rows top-down, west to east) and its 1-in-4 draws.
function roughenTrials(land, trials, seed = 12345) {
  let s = seed >>> 0;
  const rnd4 = () => { s = (Math.imul(s, 1664525) + 1013904223) >>> 0; return s >>> 30; };
  const M = 12;
  return C.riverMouthSearches.lines.map((l) => {
    const x0 = Math.max(1, l.x[0] - M), x1 = Math.min(W, l.x[1] + M);
    const y0 = Math.max(1, l.y[0] - M), y1 = Math.min(H, l.y[1] + M);
    const ww = x1 - x0 + 1, hh = y1 - y0 + 1;
    const at = (x, y) => (y - y0) * ww + (x - x0);
    const t = new Uint8Array(ww * hh);                 // 0 land, 1 sea, 3 land made from sea
    let fails = 0;
    for (let k = 0; k < trials; k++) {
      for (let y = y0; y <= y1; y++) for (let x = x0; x <= x1; x++) t[at(x, y)] = land[idx(x, y)] ? 0 : 1;
      for (let y = Math.max(2, y0 + 1); y <= Math.min(H - 1, y1 - 1); y++) for (let x = Math.max(2, x0 + 1); x <= Math.min(W - 1, x1 - 1); x++) {
        const c = t[at(x, y)];
        const nb = [at(x - 1, y), at(x, y - 1), at(x + 1, y), at(x, y + 1)];
        if (c === 0) { for (const n of nb) if (t[n] === 1 && rnd4() === 1) t[n] = 3; }
        else if (c === 1) { for (const n of nb) if (t[n] === 0 && rnd4() === 1) t[n] = 1; }
      }
      const seaT = (x, y) => !inGrid(x, y) || (x >= x0 && x <= x1 && y >= y0 && y <= y1 ? t[at(x, y)] === 1 : !land[idx(x, y)]);
      let found = false;
      for (const [x, y] of lineTiles(l)) {
        if (seaT(x, y) || isCapital(x, y)) continue;
        for (let dy = -1; dy <= 1 && !found; dy++) for (let dx = -1; dx <= 1; dx++) if ((dx || dy) && seaT(x + dx, y + dy)) { found = true; break; }
        if (found) break;
      }
      if (!found) {
        fails++;
        if (args.includes('--debug-fails') && fails <= 3) {
          console.log(`search ${l.order} failed in trial ${k}:`);
          for (let y = Math.max(y0, l.y[0] - 5); y <= Math.min(y1, l.y[1] + 5); y++) {
            let row = '';
            for (let x = Math.max(x0, l.x[0] - 5); x <= Math.min(x1, l.x[1] + 5); x++) row += '#.?3'[t[at(x, y)]];
            console.log(`  ${String(y).padStart(3)} ${row}`);
          }
        }
      }
    }
    return fails;
  });
}

// Sea pockets of a few tiles inside land (left by the sampling, or lakes too
// small to show) are filled: the coast roughening would eat into the land
// around them.
const SMALL_LAKE = 3;
function smallLakes(land, force) {
  const seen = new Uint8Array(W * H), found = [];
  for (let i = 0; i < W * H; i++) {
    if (land[i] || seen[i]) continue;
    const comp = [i], stack = [i];
    seen[i] = 1;
    let open = false;
    while (stack.length) {
      const j = stack.pop(), x = (j % W) + 1, y = Math.floor(j / W) + 1;
      for (const [dx, dy] of [[1, 0], [-1, 0], [0, 1], [0, -1]]) {
        if (!inGrid(x + dx, y + dy)) { open = true; continue; }
        const n = idx(x + dx, y + dy);
        if (!land[n] && !seen[n]) { seen[n] = 1; stack.push(n); comp.push(n); }
      }
    }
    if (!open && comp.length <= SMALL_LAKE && comp.every((j) => force[j] !== FORCE_SEA)) found.push(...comp);
  }
  return found;
}

const force = baseForce();
applyMouthFixes(force);
let sel = selectLand(force);
for (let round = 0; round < 20; round++) {
  const lakes = smallLakes(sel.land, force);
  if (!lakes.length) break;
  for (const j of lakes) score[j] += 2;
  sel = selectLand(force);
}
const { land, threshold, forced } = sel;

// ---------------------------------------------------------------------------
// 5. Checks.
const problems = [];
let landCount = 0;
for (let i = 0; i < W * H; i++) landCount += land[i];
if (landCount !== LAND) problems.push(`land count ${landCount}`);
for (const c of C.capitals) {
  const want = c.region !== C.capitalOnSea.region;
  if (!!land[idx(c.x, c.y)] !== want) problems.push(`capital ${c.region} ${want ? 'not on land' : 'not on sea'}`);
}
for (const [x, y] of C.fixedLand) if (!land[idx(x, y)]) problems.push(`fixed land (${x},${y}) is sea`);
for (const [x, y] of C.fixedSea) if (land[idx(x, y)]) problems.push(`fixed sea (${x},${y}) is land`);
const outside = [];
for (let y = 1; y <= H; y++) for (let x = 1; x <= W; x++) if (land[idx(x, y)] && !cover[idx(x, y)]) outside.push(`(${x},${y})`);
if (outside.sort().join() !== C.landOutsidePainters.tiles.map(([x, y]) => `(${x},${y})`).sort().join())
  problems.push(`land outside painter rectangles: ${outside.join(' ')}`);
const TRIALS = Number(args.includes('--trials') ? args[args.indexOf('--trials') + 1] : 20000);
const fails = roughenTrials(land, TRIALS);
const mouthLines = C.riverMouthSearches.lines.map((l, i) => {
  const m = searchMouth(land, l);
  if (!m) problems.push(`river search ${l.order} (river ${l.river}) finds no coast tile`);
  // The roughening after the outline can, very rarely, eat a whole stretch of
  // coast; a line that loses its coast tile in more than 1 game in 2000 is a fault.
  if (fails[i] * 2000 > TRIALS) problems.push(`river search ${l.order} fails in ${fails[i]}/${TRIALS} roughened coasts`);
  return { l, m, grow: m ? canGrow(land, l, m) : 0, fails: fails[i] };
});

// Forced tiles whose own land fraction disagreed.
let forcedAgainst = 0;
for (let i = 0; i < W * H; i++)
  if ((force[i] === FORCE_LAND && frac[i] < 0.5) || (force[i] === FORCE_SEA && cover[i] && frac[i] >= 0.5)) forcedAgainst++;
let naturalLand = 0;
for (let i = 0; i < W * H; i++) if (frac[i] >= 0.5) naturalLand++;

// ---------------------------------------------------------------------------
// 6. Output.
const lines = [];
for (let y = 1; y <= H; y++) {
  let s = '';
  for (let x = 1; x <= W; x++) s += land[idx(x, y)] ? '#' : '.';
  lines.push(s);
}
const outFile = path.join(repo, 'world', 'data', 'europe_outline.txt');
fs.mkdirSync(path.dirname(outFile), { recursive: true });
fs.writeFileSync(outFile, lines.join('\n') + '\n');

// PNG previews.
const crcTable = new Uint32Array(256).map((_, n) => { let c = n; for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1; return c >>> 0; });
const crc32 = (buf) => { let c = 0xffffffff; for (const b of buf) c = crcTable[(c ^ b) & 255] ^ (c >>> 8); return (c ^ 0xffffffff) >>> 0; };
function png(file, w, h, rgb) {
  const chunk = (type, data) => {
    const len = Buffer.alloc(4); len.writeUInt32BE(data.length);
    const td = Buffer.concat([Buffer.from(type), data]);
    const crc = Buffer.alloc(4); crc.writeUInt32BE(crc32(td));
    return Buffer.concat([len, td, crc]);
  };
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(w, 0); ihdr.writeUInt32BE(h, 4); ihdr[8] = 8; ihdr[9] = 2;
  const raw = Buffer.alloc((w * 3 + 1) * h);
  for (let y = 0; y < h; y++) rgb.copy(raw, y * (w * 3 + 1) + 1, y * w * 3, (y + 1) * w * 3);
  fs.writeFileSync(file, Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', ihdr), chunk('IDAT', zlib.deflateSync(raw)), chunk('IEND', Buffer.alloc(0))]));
}
function drawTiles(file, scale, colourOf) {
  const w = W * scale, h = H * scale, rgb = Buffer.alloc(w * h * 3);
  for (let y = 1; y <= H; y++) for (let x = 1; x <= W; x++) {
    const col = colourOf(x, y);
    for (let b = 0; b < scale; b++) for (let a = 0; a < scale; a++) {
      const p = (((y - 1) * scale + b) * w + (x - 1) * scale + a) * 3;
      rgb[p] = col[0]; rgb[p + 1] = col[1]; rgb[p + 2] = col[2];
    }
  }
  png(file, w, h, rgb);
}
const lineAt = new Map();
for (const ml of mouthLines) for (const [x, y] of lineTiles(ml.l)) lineAt.set(idx(x, y), ml);
const mouthAt = new Set(mouthLines.filter((m) => m.m).map((m) => idx(...m.m)));
function colourMain(x, y) {
  const i = idx(x, y);
  if (capitalAt[i]) return capitalAt[i] === C.capitalOnSea.region ? [255, 0, 255] : [220, 0, 0];
  if (folded[i] && (x + y) % 2) return [0, 0, 0];
  if (mouthAt.has(i)) return [255, 255, 255];
  if (lineAt.has(i)) return land[i] ? [230, 200, 0] : [255, 255, 120];
  if (land[i]) return force[i] === FORCE_LAND && frac[i] < 0.5 ? [255, 150, 0] : frac[i] >= 0.5 ? [70, 140, 60] : [150, 190, 90];
  return force[i] === FORCE_SEA && frac[i] >= 0.5 ? (cover[i] ? [120, 60, 160] : [40, 60, 110]) : [60, 110, 190];
}
drawTiles(path.join(previewDir, 'europe_outline.png'), 3, colourMain);
// Landscape preview: land tinted by the last painter rectangle that covers it.
const tint = { PaintHills: [150, 130, 70], PaintHillsMixed: [160, 140, 80], PaintMeadowWoods: [120, 190, 80], PaintMountains: [140, 140, 140], PaintForestGlades: [60, 150, 60], PaintForestA: [30, 110, 40], PaintForestB: [40, 120, 50], PaintForestC: [50, 130, 60], PaintForestD: [30, 100, 50], PaintSteppe: [190, 190, 110], PaintDesertEdge: [210, 190, 120], PaintDesert: [235, 215, 140], ScatterMountains: [90, 90, 90] };
const painterOf = new Array(W * H).fill(null);
for (const r of C.painterRects) {
  const k = r.painter.split('+')[0];
  for (let y = r.y[0]; y <= r.y[1]; y++) for (let x = r.x[0]; x <= r.x[1]; x++) painterOf[idx(x, y)] = k;
}
drawTiles(path.join(previewDir, 'europe_landscape.png'), 3, (x, y) => {
  const i = idx(x, y);
  if (capitalAt[i]) return [220, 0, 0];
  if (!land[i]) return [50, 90, 170];
  return painterOf[i] ? tint[painterOf[i]] : [255, 0, 255];
});

// The tile a real place falls on (nearest sample point).
function tileOf(lon, lat) {
  const [px, py] = projection([lon, lat]);
  let best = Infinity, bi = 0;
  for (let g = 0; g < GX * GY; g++) {
    const d = (gp[2 * g] - px) ** 2 + (gp[2 * g + 1] - py) ** 2;
    if (d < best) { best = d; bi = g; }
  }
  return [0.5 + ((bi % GX) + 0.5) / S, 0.5 + (Math.floor(bi / GX) + 0.5) / S].map((v) => Math.round(v * 10) / 10);
}
// Enlarged quarters of the main preview (--crops).
if (args.includes('--crops')) {
  for (const [name, x0, y0] of [['nw', 1, 1], ['ne', 166, 1], ['sw', 1, 116], ['se', 166, 116]]) {
    const sc = 6, w = 165 * sc, h = 115 * sc, rgb = Buffer.alloc(w * h * 3);
    for (let y = y0; y < y0 + 115; y++) for (let x = x0; x < x0 + 165; x++) {
      const col = colourMain(x, y);
      for (let b = 0; b < sc; b++) for (let a = 0; a < sc; a++) {
        const p = (((y - y0) * sc + b) * w + (x - x0) * sc + a) * 3;
        const grid = (x % 10 === 0 && a === 0) || (y % 10 === 0 && b === 0);
        rgb[p] = grid ? col[0] * 0.7 : col[0]; rgb[p + 1] = grid ? col[1] * 0.7 : col[1]; rgb[p + 2] = grid ? col[2] * 0.7 : col[2];
      }
    }
    png(path.join(previewDir, `europe_outline_${name}.png`), w, h, rgb);
  }
}

// ---------------------------------------------------------------------------
// 7. Report.
const out = [];
out.push(`control points ${N}, smoothing ${LAMBDA}; folded tiles ${folds}`);
out.push('largest misses (tiles): ' + fitReport.slice(0, 12).map((r) => `${r.name} ${r.tiles.toFixed(1)}`).join(', '));
out.push(`km per tile: ${Math.min(...fitReport.map((r) => r.kmPerTile)).toFixed(1)}..${Math.max(...fitReport.map((r) => r.kmPerTile)).toFixed(1)}`);
out.push(`small lakes left: ${smallLakes(land, force).length} tiles`);
out.push(`tiles at least half land: ${naturalLand}; target ${LAND}; forced land ${forced}; score threshold ${threshold.toFixed(3)}; forced against own fraction ${forcedAgainst}`);
for (const ml of mouthLines)
  out.push(`river search ${String(ml.l.order).padStart(2)} river ${String(ml.l.river).padStart(2)} ${ml.l.growth.padEnd(5)}: mouth ${ml.m ? `(${ml.m})` : 'NONE'}, ${ml.grow} inland step(s), fails ${ml.fails}/${TRIALS}  ` + lineTiles(ml.l).map(([x, y]) => (isCapital(x, y) ? 'C' : land[idx(x, y)] ? (isCoast(land, x, y) ? 'c' : '#') : '.')).join(''));
const rectLand = C.painterRects.map((r) => {
  let n = 0, t = 0;
  for (let y = r.y[0]; y <= r.y[1]; y++) for (let x = r.x[0]; x <= r.x[1]; x++) { t++; n += land[idx(x, y)]; }
  return `${r.painter} ${r.x.join('..')}x${r.y.join('..')} ${(100 * n / t).toFixed(0)}%`;
});
out.push('land share of painter rectangles: ' + rectLand.join('; '));
out.push(problems.length ? 'PROBLEMS:\n  ' + problems.join('\n  ') : 'all constraints hold');
console.log(out.join('\n'));
console.log(`wrote ${path.relative(repo, outFile)}; previews in ${previewDir}`);
if (problems.length) process.exitCode = 1;

// ---------------------------------------------------------------------------
// 8. Helpers for tuning anchors.json.
//   --where              the real place under each capital tile
//   --geo x,y ...        the real place under tiles
//   --probe lon,lat ...  the tile a real place falls on
//   --ascii lon0,lat0,lon1,lat1,step   the land raster of a lon/lat box
if (args.includes('--where')) {
  for (const c of C.capitals) {
    const g = projection.invert(warp(c.x, c.y));
    console.log(`where ${c.region} ${c.city} (${c.x},${c.y}) -> ${g[0].toFixed(2)},${g[1].toFixed(2)}`);
  }
}
for (let k = 0; k < args.length; k++) {
  const list = () => { const r = []; for (const p of args.slice(k + 1)) { if (p.startsWith('--')) break; r.push(p); } return r; };
  if (args[k] === '--geo') for (const p of list()) {
    const [x, y] = p.split(',').map(Number);
    const g = projection.invert(warp(x, y));
    console.log(`geo of tile ${p}: ${g[0].toFixed(2)},${g[1].toFixed(2)}`);
  }
  if (args[k] === '--probe') for (const p of list()) {
    const [lon, lat] = p.split(',').map(Number);
    console.log(`probe ${p} -> tile ${tileOf(lon, lat)}`);
  }
  if (args[k] === '--ascii') {
    const [lo0, la0, lo1, la1, st] = args[k + 1].split(',').map(Number);
    for (let la = la1; la >= la0; la -= st) {
      let row = la.toFixed(2).padStart(6) + ' ';
      for (let lo = lo0; lo <= lo1; lo += st) row += landAt(...projection([lo, la])) ? '#' : '.';
      console.log(row);
    }
    console.log('       lon from ' + lo0 + ' step ' + st);
  }
}
