#!/usr/bin/env node
// The search in the three browser engines beside the native one, and what the site costs a
// browser.
//
// Builds what it measures (the native press in the release build, the site in the web build, the
// WebAssembly press in build/web-bench), serves the build folder on 127.0.0.1 with caching
// forbidden, and drives Chromium and Firefox ESR through puppeteer-core and WebKitGTK through
// web/tests/webkit.mjs, one code for all three. WebKit needs a display: without DISPLAY the bench
// runs itself again under web/tests/with-display.sh. Prints:
// - each engine's clock: the finest step of performance.now(), which the WebAssembly press's
//   clock reads too;
// - each benchmark puzzle pressed as the window runs (one list kept and cleared), natively, in
//   each engine and under Node, in microseconds a search, with Chromium's ratio to native: the
//   least of PASSES passes taken in turn, so that a slower spell of the machine falls on each
//   alike;
// - the first search after the page opens (a fresh process natively), with nothing run before
//   it (bench/press.html): milliseconds, the median of RUNS fresh loads;
// - the first press on the site itself, as a user makes it: the page opened afresh, PAUSE ms
//   once it is ready to type (a person types seven numbers meanwhile), the entries filled and
//   « Calculer » pressed: the milliseconds of the press's work, the median, least and most of
//   RUNS loads, for the two puzzles the window is first tried with;
// - WebAssembly's memory and what the allocator holds after the heaviest search, then after a
//   small one into the same list (Chromium);
// - the start-up in Chromium: the page ready to type (an entry focused) against an empty page
//   loaded the same way, cache and service worker bypassed, the medians of RUNS loads;
// - the size of each file of the site, plain and gzipped, and the totals.
//
// With --phone, only the site on a phone (bench/phone.mjs): Chromium's phone emulation, the
// processor slowed RATES times, the benchmark's headline and record-heavy puzzles, or all with
// --all-puzzles; --site FOLDER measures that copy of a built site instead of building one.
//
// Usage: node bench/web_bench.mjs [--runs RUNS] [--passes PASSES] [--pause MS] [--port PORT]
//        node bench/web_bench.mjs --phone [--rates 1,4,6] [--all-puzzles] [--site FOLDER]
//                                 [--runs RUNS] [--pause MS] [--port PORT]
// JavaScriptCore's options reach WebKit's page from the environment (JSC_useOMGJIT=0 ...).
import {spawnSync} from 'node:child_process';
import {existsSync, readFileSync, readdirSync, statSync} from 'node:fs';
import {createServer} from 'node:http';
import {dirname, extname, join, relative, resolve} from 'node:path';
import {setTimeout as Sleep} from 'node:timers/promises';
import {fileURLToPath} from 'node:url';
import {parseArgs} from 'node:util';
import {gzipSync} from 'node:zlib';

const Source = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const Build = join(Source, 'build');
const NativePress = join(Build, 'release', 'bench', 'ardoisine_press');
const WebBench = join(Build, 'web-bench');
const WasmPress = join(WebBench, 'bench', 'ardoisine_press.js');
const Site = join(Build, 'web', 'site');
const Node = '/usr/bin/node';
const WithDisplay = join(Source, 'web', 'tests', 'with-display.sh');

// The site's press: its puzzles, and the number the page passes for « Calculer »
// (TControl::Button1).
const SitePuzzles = [['1 2 3 4 5 6', '21'], ['-1 -1 -1 -1 -1 -1', '3']];
const CalculateButton = 11;

// Records, from before the page's own scripts run, when an entry first has the focus.
const ReadyProbe = `
window.__ardoisineReady = null;
const ardoisineNoteReady = () => {
  if (window.__ardoisineReady === null && document.activeElement instanceof HTMLInputElement) {
    window.__ardoisineReady = performance.now();
  }
};
window.addEventListener('focusin', ardoisineNoteReady, true);
document.addEventListener('DOMContentLoaded', ardoisineNoteReady);
window.addEventListener('load', ardoisineNoteReady);
`;

const Flags = parseArgs({options: {
  runs: {type: 'string', default: '5'},
  passes: {type: 'string', default: '3'},
  pause: {type: 'string', default: '1000'},
  port: {type: 'string', default: '0'},
  phone: {type: 'boolean', default: false},
  site: {type: 'string'},
  rates: {type: 'string', default: '1,4,6'},
  'all-puzzles': {type: 'boolean', default: false},
}}).values;
const Runs = Number(Flags.runs);
const Passes = Number(Flags.passes);
const Pause = Number(Flags.pause);

function Run(Command, Arguments, Options = {}) {
  const Result = spawnSync(Command, Arguments, {cwd: Source, encoding: 'utf8', ...Options});
  if (Result.status !== 0) {
    throw new Error(`${Command} ${Arguments.join(' ')} failed:\n${Result.stderr}`);
  }
  return Result.stdout;
}

function BuildAll() {
  const CMake = (...Arguments) => Run('cmake', Arguments, {stdio: ['ignore', 'ignore', 'pipe']});
  CMake('--preset', 'release');
  CMake('--build', '--preset', 'release', '--target', 'ardoisine_press');
  CMake('--preset', 'web');
  CMake('--build', '--preset', 'web');
  CMake('-S', '.', '-B', WebBench, '-G', 'Ninja', '--toolchain', 'cmake/emscripten.cmake',
        '-DCMAKE_BUILD_TYPE=Release', '-DARDOISINE_BUILD_TESTS=OFF',
        '-DARDOISINE_WARNINGS_AS_ERRORS=ON');
  CMake('--build', WebBench, '--target', 'ardoisine_press');
}

const Types = {'.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
               '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json'};

// Serves the folder, the build folder unless told, telling the browser to keep nothing.
function Serve(Port, Folder = Build) {
  const Server = createServer((Request, Response) => {
    const Path = join(Folder, decodeURIComponent(new URL(Request.url, 'http://x').pathname));
    if (!Path.startsWith(Folder + '/') || !existsSync(Path) || !statSync(Path).isFile()) {
      Response.writeHead(404).end();
      return;
    }
    Response.writeHead(200, {'Content-Type': Types[extname(Path)] ?? 'application/octet-stream',
                             'Cache-Control': 'no-store'});
    Response.end(readFileSync(Path));
  });
  return new Promise(Resolve => Server.listen(Port, '127.0.0.1', () =>
    Resolve({Server, Base: `http://127.0.0.1:${Server.address().port}`})));
}

async function Launch(Engine) {
  if (Engine === 'webkit') {
    const {LaunchWebKit} = await import('../web/tests/webkit.mjs');
    const Browser = await LaunchWebKit({Width: 800, Height: 600, Timeout: 600000});
    return {Browser, Page: (await Browser.pages())[0]};
  }
  const {default: Puppeteer} = await import('puppeteer-core');
  const Browser = await Puppeteer.launch(Engine === 'firefox' ?
    {browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true,
     protocolTimeout: 600000} :
    {executablePath: '/usr/bin/chromium', headless: true, protocolTimeout: 600000,
     args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
            '--disable-component-update', '--disable-sync']});
  const Page = await Browser.newPage();
  Page.setDefaultTimeout(600000);
  return {Browser, Page};
}

// The press's lines, NAME VALUE..., as an object of their values.
function Parsed(Text) {
  return Object.fromEntries(Text.split('\n').filter(Line => Line)
    .map(Line => Line.split(/\s+/)).map(([Name, ...Values]) => [Name, Values]));
}

async function PressInBrowser(Page, Base, ...Arguments) {
  const Query = Arguments.map(Argument => `arg=${Argument}`).join('&');
  await Page.goto(`${Base}/web-bench/bench/press.html?${Query}`, {waitUntil: 'load'});
  await Page.waitForFunction(() => document.body.dataset.done, {timeout: 600000, polling: 100});
  const [Done, Text] = await Page.evaluate(() =>
    [document.body.dataset.done, document.getElementById('out').textContent]);
  if (Done !== 'ok') {
    throw new Error(`the press stopped: ${Text}`);
  }
  return Parsed(Text);
}

function PressInProcess(Command, ...Arguments) {
  return Parsed(Run(Command[0], [...Command.slice(1), ...Arguments]));
}

// The finest step performance.now() takes, in ms, over a fifth of a second of reading it.
function ClockStep(Page) {
  return Page.evaluate(() => {
    let Last = performance.now();
    let Least = Infinity;
    for (const End = Last + 200; Last < End;) {
      const Now = performance.now();
      if (Now !== Last) {
        Least = Math.min(Least, Now - Last);
        Last = Now;
      }
    }
    return Least;
  });
}

// The milliseconds of one press of « Calculer » on the site, opened in a fresh browser as a
// visitor opens it, Pause ms after an entry first has the focus. A browser that has run many
// pages before may be busy freeing them, or still compiling their code.
async function SitePress(Engine, Base, [Numbers, Target]) {
  const {Browser, Page} = await Launch(Engine);
  try {
    await Page.goto(`${Base}/web/site/index.html`, {waitUntil: 'load'});
    await Page.waitForFunction(() => document.activeElement?.id === 'Edit1',
                               {timeout: 30000, polling: 50});
    await Sleep(Pause);
    return await Page.evaluate((Entries, Button) => {
      Entries.forEach((Text, Index) => {
        document.getElementById(`Edit${Index + 1}`).value = Text;
      });
      const Start = performance.now();
      Module._PageClick(Button);
      return performance.now() - Start;
    }, [...Numbers.split(' '), Target], CalculateButton);
  } finally {
    await Browser.close();
  }
}

// The start-up in Chromium: the empty page's load and the site's being ready to type, in ms.
async function StartUp(Page, Base) {
  const Session = await Page.createCDPSession();
  await Session.send('Network.enable');
  await Session.send('Network.setCacheDisabled', {cacheDisabled: true});
  await Session.send('Network.setBypassServiceWorker', {bypass: true});
  await Page.evaluateOnNewDocument(ReadyProbe);
  const Empty = [];
  const Ready = [];
  for (let Load = 0; Load < Runs; ++Load) {
    await Page.goto(`${Base}/web-bench/bench/empty.html`, {waitUntil: 'load'});
    Empty.push(await Page.evaluate(() =>
      performance.getEntriesByType('navigation')[0].loadEventEnd));
    await Page.goto(`${Base}/web/site/index.html`);
    Ready.push(await (await Page.waitForFunction(() => window.__ardoisineReady,
                                                 {timeout: 30000, polling: 20})).jsonValue());
  }
  return [Median(Empty), Median(Ready)];
}

function Median(Values) {
  const Sorted = [...Values].sort((A, B) => A - B);
  const Middle = Sorted.length >> 1;
  return Sorted.length % 2 ? Sorted[Middle] : (Sorted[Middle - 1] + Sorted[Middle]) / 2;
}

// Each puzzle's least time over passes of the window's presses.
function Least(PassesOfPlace) {
  return Object.fromEntries(Object.keys(PassesOfPlace[0]).map(Name =>
    [Name, Math.min(...PassesOfPlace.map(Times => Number(Times[Name][0])))]));
}

function Files(Folder) {
  return readdirSync(Folder, {withFileTypes: true}).flatMap(Entry =>
    Entry.isDirectory() ? Files(join(Folder, Entry.name)) : [join(Folder, Entry.name)]).sort();
}

const Fixed = (Value, Digits = 2) => Value.toFixed(Digits);
const Row = (Cells, Widths) => Cells.map((Cell, Index) =>
  Index === 0 ? String(Cell).padEnd(Widths[0]) : String(Cell).padStart(Widths[Index])).join(' ');

function PrintSiteSize() {
  const Widths = [32, 9, 9];
  console.log('\n' + Row(['site file', 'bytes', 'gzipped'], Widths));
  let Total = 0;
  let TotalGzipped = 0;
  for (const Path of Files(Site)) {
    const Data = readFileSync(Path);
    const Gzipped = gzipSync(Data, {level: 9}).length;
    Total += Data.length;
    TotalGzipped += Gzipped;
    console.log(Row([relative(Site, Path), Data.length, Gzipped], Widths));
  }
  console.log(Row(['total', Total, TotalGzipped], Widths));
}

async function Main() {
  BuildAll();
  const Engines = ['chromium', 'firefox', 'webkit'];
  const {Server, Base} = await Serve(Number(Flags.port));
  const Opened = {};
  try {
    for (const Engine of Engines) {
      Opened[Engine] = await Launch(Engine);
    }
    const Presses = {
      native: (...Arguments) => PressInProcess([NativePress], ...Arguments),
      ...Object.fromEntries(Engines.map(Engine =>
        [Engine, (...Arguments) => PressInBrowser(Opened[Engine].Page, Base, ...Arguments)])),
      node: (...Arguments) => PressInProcess([Node, WasmPress], ...Arguments),
    };
    const Places = Object.keys(Presses);
    const Clocks = {};
    for (const Engine of Engines) {
      await Opened[Engine].Page.goto(`${Base}/web-bench/bench/empty.html`);
      Clocks[Engine] = await ClockStep(Opened[Engine].Page);
    }
    const PassesOf = Object.fromEntries(Places.map(Place => [Place, []]));
    for (let Pass = 0; Pass < Passes; ++Pass) {
      for (const Place of Places) {
        PassesOf[Place].push(await Presses[Place]('window'));
      }
    }
    const Window = Object.fromEntries(Places.map(Place => [Place, Least(PassesOf[Place])]));
    const Cases = Object.keys(Window.native);
    const First = {};
    for (const Place of Places) {
      First[Place] = {};
      for (const [Index, Name] of Cases.entries()) {
        const Times = [];
        for (let Load = 0; Load < Runs; ++Load) {
          Times.push(Number((await Presses[Place]('first', String(Index)))[Name][0]) / 1000);
        }
        First[Place][Name] = Median(Times);
      }
    }
    const OnSite = {};
    for (const Engine of Engines) {
      OnSite[Engine] = [];
      for (const Puzzle of SitePuzzles) {
        const Times = [];
        for (let Load = 0; Load < Runs; ++Load) {
          Times.push(await SitePress(Engine, Base, Puzzle));
        }
        OnSite[Engine].push(Times);
      }
    }
    const Memory = await Presses.chromium('memory');
    const [Empty, Ready] = await StartUp(Opened.chromium.Page, Base);

    const Clock = Engine => `clock ${Number(Clocks[Engine].toPrecision(2))} ms`;
    console.log('clock: the finest step of performance.now(), which the WebAssembly press reads',
                'too:', Engines.map(Engine => `${Engine} ${Fixed(Clocks[Engine], 3)} ms`).join(', '));
    console.log(`\nAs the window runs: microseconds a search, the least of ${Passes} passes of`,
                '15 rounds of 20 ms or 100 steps of the clock, whichever is longer');
    const WindowWidths = [20, 9, 9, 6, 9, 9, 9];
    console.log(Row(['puzzle', 'native', 'chromium', 'ratio', 'firefox', 'webkit', 'node'],
                    WindowWidths));
    for (const Name of Cases) {
      const Us = Place => Window[Place][Name];
      console.log(Row([Name, Fixed(Us('native')), Fixed(Us('chromium')),
                       Fixed(Us('chromium') / Us('native')), Fixed(Us('firefox')),
                       Fixed(Us('webkit')), Fixed(Us('node'))], WindowWidths));
    }
    console.log('\nFirst search after the page opens, nothing run before it (natively a fresh',
                `process): ms, the median of ${Runs} loads`);
    const FirstWidths = [20, 9, 9, 9, 9, 9];
    console.log(Row(['puzzle', ...Places], FirstWidths));
    for (const Name of Cases) {
      console.log(Row([Name, ...Places.map(Place => Fixed(First[Place][Name]))], FirstWidths));
    }
    console.log(`\nFirst press on the site, ${Pause} ms after it is ready to type: ms of the`,
                `press's work, the median (least-most) of ${Runs} loads`);
    const SiteWidths = [20, ...Engines.map(() => 26)];
    console.log(Row(['puzzle', ...Engines.map(Engine => `${Engine} (${Clock(Engine)})`)],
                    SiteWidths));
    SitePuzzles.forEach(([Numbers, Target], Index) => {
      console.log(Row([`${Numbers} -> ${Target}`, ...Engines.map(Engine => {
        const Times = OnSite[Engine][Index];
        return `${Fixed(Median(Times), 1)} (${Fixed(Math.min(...Times), 1)}-` +
               `${Fixed(Math.max(...Times), 1)})`;
      })], SiteWidths));
    });

    const MemoryWidths = [20, 8, 16, 11];
    console.log('\n' + Row(['in Chromium, after', 'records', 'wasm memory (B)', 'in use (B)'],
                           MemoryWidths));
    for (const [After, Values] of Object.entries(Memory)) {
      console.log(Row([After, ...Values], MemoryWidths));
    }
    console.log(`\nstart-up in Chromium (ms from navigation): empty page loaded ${Fixed(Empty, 1)},`,
                `site ready to type ${Fixed(Ready, 1)}, later by ${Fixed(Ready - Empty, 1)}`);
    PrintSiteSize();
  } finally {
    for (const {Browser} of Object.values(Opened)) {
      await Browser.close();
    }
    Server.close();
  }
}

// The phone profile alone: Chromium only, the site as built, or another copy of a site, built
// before a change, say.
async function MainOnPhone() {
  if (!Flags.site) {
    Run('cmake', ['--preset', 'web'], {stdio: ['ignore', 'ignore', 'pipe']});
    Run('cmake', ['--build', '--preset', 'web', '--target', 'ardoisine_page'],
        {stdio: ['ignore', 'ignore', 'pipe']});
  }
  const Measured = resolve(Flags.site ?? Site);
  const {PhoneBench} = await import('./phone.mjs');
  const {Server, Base} = await Serve(Number(Flags.port), Measured);
  try {
    await PhoneBench({Source, Site: Measured, Base, Median, Runs, Pause,
                      Rates: Flags.rates.split(',').map(Number), All: Flags['all-puzzles']});
  } finally {
    Server.close();
  }
}

if (Flags.phone) {
  await MainOnPhone();
} else if (process.env.DISPLAY) {
  await Main();
} else {
  // WebKit's window needs a display with a window manager.
  const Result = spawnSync(WithDisplay, [process.execPath, ...process.argv.slice(1)],
                           {stdio: 'inherit'});
  process.exit(Result.status ?? 1);
}
