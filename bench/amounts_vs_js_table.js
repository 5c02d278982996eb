#!/usr/bin/env node
// The table of bench/amounts_vs_js.sh: reads, per row, the yardstick's printed
// table (<row>.js.txt) and Google Benchmark's JSON (<row>.cpp.json), and
// prints C++ ops/s, break_infinity.js ops/s, the ratio and the goal. The
// game's own rows (game.cpp.json) have no JS side and show C++ ops/s alone.
//
//   node amounts_vs_js_table.js DIR ROW...     exit code 1 when a goal is missed
'use strict';

const fs = require('fs');
const path = require('path');

const JS_LIBRARY = 'break_infinity.js';
// C++ / JS: sums of close exponents, products and the native round trip carry
// the game's frame; every other row must at least keep a clear lead.
const GOALS = { add_close: 5, mul: 5, roundtrip_native: 5 };
const DEFAULT_GOAL = 3;

// Median items_per_second of each benchmark in a Google Benchmark JSON file.
function cppMedians(file) {
  const report = JSON.parse(fs.readFileSync(file, 'utf8'));
  const medians = new Map();
  for (const b of report.benchmarks) {
    if (b.aggregate_name === 'median') {
      medians.set(b.run_name.replace(/\/real_time$/, ''), b.items_per_second);
    }
  }
  return medians;
}

// ops/s of the JS library's line in the yardstick's table.
function jsOps(file) {
  for (const line of fs.readFileSync(file, 'utf8').split('\n')) {
    const m = line.match(/^(\S+)\s+(\S+)\s+([\d,]+)\s/);
    if (m && m[2] === JS_LIBRARY) return Number(m[3].replace(/,/g, ''));
  }
  throw new Error(`no ${JS_LIBRARY} line in ${file}`);
}

function fmt(n) {
  return Math.round(n).toLocaleString('en-US');
}

function main([dir, ...rows]) {
  const w = [42, 16, 16, 8, 6];
  const line = (cells) =>
    console.log(cells.map((c, i) => (i === 0 ? c.padEnd(w[i]) : c.padStart(w[i]))).join('  '));
  const header = fs.readFileSync(path.join(dir, `${rows[0]}.js.txt`), 'utf8').split('\n')[0];
  console.log(`JS: ${JS_LIBRARY} (${header})\n`);
  line(['row', 'C++ ops/s', 'JS ops/s', 'C++/JS', 'goal', '']);
  let missed = 0;
  for (const row of rows) {
    const cpp = cppMedians(path.join(dir, `${row}.cpp.json`)).get(row);
    const js = jsOps(path.join(dir, `${row}.js.txt`));
    const ratio = cpp / js;
    const goal = GOALS[row] ?? DEFAULT_GOAL;
    const met = ratio >= goal;
    if (!met) missed++;
    line([row, fmt(cpp), fmt(js), `${ratio.toFixed(1)}x`, `>=${goal}x`, met ? 'ok' : 'MISSED']);
  }
  for (const [name, ops] of cppMedians(path.join(dir, 'game.cpp.json'))) {
    line([name, fmt(ops), '-', '-', '-', '']);
  }
  console.log(missed === 0 ? '\nevery goal met' : `\n${missed} row(s) missed the goal`);
  process.exitCode = missed === 0 ? 0 : 1;
}

main(process.argv.slice(2));
