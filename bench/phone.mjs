// The site as a phone opens it: Chromium's phone emulation (390 × 844 CSS pixels at 3 device
// pixels each, touch, a mobile viewport), its processor slowed by the DevTools protocol's CPU
// throttling, as Lighthouse slows it for a mid-range phone (4×) and more for a cheap one (6×).
// Each load is fresh: a browser context of its own, with no cache and no service worker.
//
// - ready to type: from the navigation's start to the end of the first frame drawn with the first
//   entry focused, served over http and opened from disk;
// - a press: from the touchstart of a tap, as the browser stamps it, to the end of the first frame
//   drawn after the press changed the record or the counter: its rAF callback, then a message
//   posted from it, which the page's thread takes once that frame is drawn;
// - for each puzzle, a fresh load, PAUSE ms once it is ready to type (a person types seven
//   numbers meanwhile) the entries filled and « Calculer » tapped, then tapped again, then the
//   right arrow tapped;
// - the longest task of the page's main thread from the navigation to the first press shown, and
//   the longest before the tap, read from Chromium's trace (top-level tasks).
import {readFileSync} from 'node:fs';
import {join} from 'node:path';
import {setTimeout as Sleep} from 'node:timers/promises';
import {pathToFileURL} from 'node:url';

const Phone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};

// What the page measures of itself, set up before its own scripts run.
const Probe = `
window.__Phone = {Ready: null, Tap: null, Shown: null};
const PhoneAfterFrame = Then => requestAnimationFrame(() => {
  const Channel = new MessageChannel();
  Channel.port1.onmessage = () => Then(performance.now());
  Channel.port2.postMessage(0);
});
(function PhoneWatchFocus() {
  if (document.activeElement && document.activeElement.id === 'Edit1') {
    PhoneAfterFrame(Now => { __Phone.Ready = Now; });
  } else {
    requestAnimationFrame(PhoneWatchFocus);
  }
})();
addEventListener('touchstart', Event => {
  if (__Phone.Tap === null) {
    __Phone.Tap = Event.timeStamp;
  }
}, true);
window.__PhoneWatchPress = () => {
  __Phone.Tap = null;
  __Phone.Shown = null;
  const Observer = new MutationObserver(() => {
    Observer.disconnect();
    PhoneAfterFrame(Now => { __Phone.Shown = Now; });
  });
  for (const Name of ['Label1', 'Label3']) {
    Observer.observe(document.getElementById(Name),
                     {childList: true, characterData: true, subtree: true});
  }
};
`;

// The benchmark's puzzles, read from bench/cases.cpp: name, six numbers (0 for none) and target.
export function BenchPuzzles(Source) {
  const Text = readFileSync(join(Source, 'bench', 'cases.cpp'), 'utf8');
  return [...Text.matchAll(/\{"(\w+)", \{([-\d, ]+)\}, (-?\d+)\}/g)].map(([, Name, Numbers,
                                                                          Target]) =>
    ({Name, Numbers: Numbers.split(', '), Target}));
}

// The headline puzzles and those whose records weigh most.
const Chosen = ['OneToSixTo21', 'BigFourTo952', 'AllTwosTo5', 'MinusOnesTo3', 'FourMinusOnesTo3',
                'SlowLiteralTo7'];

const Title = ({Numbers, Target}) =>
  `${Numbers.filter(Number => Number !== '0').join(' ')} → ${Target}`;

// A fresh load at the given throttling, the page watched from its first line; Traced, the
// browser's trace runs from before the navigation.
async function Open(Browser, Address, Rate, Traced) {
  const Context = await Browser.createBrowserContext();
  const Page = await Context.newPage();
  Page.setDefaultTimeout(120000);
  await Page.setViewport(Phone);
  const Session = await Page.createCDPSession();
  await Session.send('Emulation.setCPUThrottlingRate', {rate: Rate});
  await Page.evaluateOnNewDocument(Probe);
  if (Traced) {
    await Page.tracing.start({categories: ['toplevel', 'blink.user_timing', '__metadata']});
  }
  await Page.goto(Address);
  const Ready = await (await Page.waitForFunction(() => __Phone.Ready, {polling: 20}))
                          .jsonValue();
  return {Context, Page, Ready};
}

// A tap on the control's centre, and the ms from it to the frame that shows what it did.
async function Tap(Page, Name) {
  await Page.evaluate(() => __PhoneWatchPress());
  const {x, y, width, height} = await (await Page.$('#' + Name)).boundingBox();
  await Page.touchscreen.tap(x + width / 2, y + height / 2);
  return Page.evaluate(async () => {
    while (__Phone.Shown === null) {
      await new Promise(Resolve => setTimeout(Resolve, 10));
    }
    return [__Phone.Shown - __Phone.Tap, __Phone.Tap, __Phone.Shown];
  });
}

// The longest top-level task of the page's main thread in the trace, in ms: from the navigation to
// the tap and to the press shown, the page's clock (ms from the navigation) placed on the trace's
// by the page's navigationStart.
function LongestTasks(Trace, Tapped, Shown) {
  const Events = JSON.parse(new TextDecoder().decode(Trace)).traceEvents;
  const Start = Events.find(Event => Event.name === 'navigationStart' &&
                            Event.args?.data?.isLoadingMainFrame &&
                            /^(http|file)/.test(Event.args.data.documentLoaderURL ?? ''));
  const Main = Events.find(Event => Event.name === 'thread_name' && Event.pid === Start.pid &&
                           Event.args.name === 'CrRendererMain');
  const Tasks = Events.filter(Event => Event.pid === Start.pid && Event.tid === Main.tid &&
                              Event.ph === 'X' && Event.name === 'ThreadControllerImpl::RunTask');
  const Longest = Until => Math.max(0, ...Tasks.filter(Task =>
    Task.ts >= Start.ts && Task.ts < Start.ts + Until * 1000).map(Task => Task.dur / 1000));
  return [Longest(Tapped), Longest(Shown)];
}

// One load of the puzzle: the first press, the same press again, an arrow, the longest tasks.
async function PressLoad(Browser, Address, Rate, Puzzle, Pause) {
  const {Context, Page} = await Open(Browser, Address, Rate, true);
  try {
    await Sleep(Pause);
    await Page.evaluate((Entries) => Entries.forEach((Text, Index) => {
      document.getElementById(`Edit${Index + 1}`).value = Text;
    }), [...Puzzle.Numbers, Puzzle.Target]);
    const [First, Tapped, Shown] = await Tap(Page, 'Button1');
    const [BeforeTap, ToShown] = LongestTasks(await Page.tracing.stop(), Tapped, Shown);
    const [Again] = await Tap(Page, 'Button1');
    const [Arrow] = await Tap(Page, 'BitBtn2');
    return {First, Again, Arrow, BeforeTap, ToShown};
  } finally {
    await Context.close();
  }
}

async function ReadyLoad(Browser, Address, Rate) {
  const {Context, Ready} = await Open(Browser, Address, Rate, false);
  await Context.close();
  return Ready;
}

// Prints the phone profile's tables: the site in the folder Site, served at Base.
export async function PhoneBench({Source, Site, Base, Median, Runs, Pause, Rates, All}) {
  const {default: Puppeteer} = await import('puppeteer-core');
  const Browser = await Puppeteer.launch({
    executablePath: '/usr/bin/chromium', headless: true, protocolTimeout: 600000,
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync']});
  const Puzzles = BenchPuzzles(Source).filter(Puzzle => All || Chosen.includes(Puzzle.Name));
  const Served = `${Base}/index.html`;
  const OnDisk = pathToFileURL(join(Site, 'index.html')).href;
  const Found = {};
  try {
    for (const Rate of Rates) {
      const Of = Found[Rate] = {Served: [], OnDisk: [], Puzzles: {}};
      for (let Load = 0; Load < Runs; ++Load) {
        Of.Served.push(await ReadyLoad(Browser, Served, Rate));
        Of.OnDisk.push(await ReadyLoad(Browser, OnDisk, Rate));
      }
      for (const Puzzle of Puzzles) {
        Of.Puzzles[Puzzle.Name] = [];
        for (let Load = 0; Load < Runs; ++Load) {
          Of.Puzzles[Puzzle.Name].push(await PressLoad(Browser, Served, Rate, Puzzle, Pause));
        }
      }
    }
  } finally {
    await Browser.close();
  }

  const Ms = Value => Math.round(Value).toLocaleString('en');
  const MedianOf = (Loads, Key) => Median(Loads.map(Load => Load[Key]));
  const Header = Cells => `| ${Cells.join(' | ')} |\n|---|${Cells.slice(1).map(() => '---:')
    .join('|')}|`;
  const Line = Cells => `| ${Cells.join(' | ')} |`;
  const Times = Rates.map(Rate => `${Rate}×`);
  console.log(`\nOn a phone (Chromium, ${Phone.width} × ${Phone.height} at ` +
              `${Phone.deviceScaleFactor}×, touch), CPU slowed 1×, 4×, 6×: ms, the medians of ` +
              `${Runs} fresh loads; presses ${Pause} ms after the page is ready to type, from ` +
              'the tap to the frame that shows what it did\n');
  console.log(Header(['', ...Times]));
  console.log(Line(['ready to type, served', ...Rates.map(Rate => Ms(Median(Found[Rate].Served)))]));
  console.log(Line(['ready to type, from disk',
                    ...Rates.map(Rate => Ms(Median(Found[Rate].OnDisk)))]));
  const AllLoads = Rate => Object.values(Found[Rate].Puzzles).flat();
  for (const [Key, Label] of [['First', 'first « Calculer »'], ['Again', 'the same press again'],
                              ['Arrow', 'an arrow'],
                              ['BeforeTap', 'longest task, opening → first tap'],
                              ['ToShown', 'longest task, opening → first press shown']]) {
    console.log(Line([`${Label}, the most of the puzzles' medians`, ...Rates.map(Rate =>
      Ms(Math.max(...Puzzles.map(Puzzle => MedianOf(Found[Rate].Puzzles[Puzzle.Name], Key)))))]));
    if (Key === 'Arrow') {
      console.log(Line(['an arrow, the median of every load',
                        ...Rates.map(Rate => Ms(MedianOf(AllLoads(Rate), 'Arrow')))]));
    }
  }
  console.log('\nEach puzzle: its first « Calculer », the same press again, an arrow, and the ' +
              'longest task from opening to the first press shown\n');
  console.log(Header(['puzzle', ...Rates.flatMap(Rate =>
    [`first ${Rate}×`, `again ${Rate}×`, `arrow ${Rate}×`, `task ${Rate}×`])]));
  for (const Puzzle of Puzzles) {
    console.log(Line([Title(Puzzle), ...Rates.flatMap(Rate => {
      const Loads = Found[Rate].Puzzles[Puzzle.Name];
      return ['First', 'Again', 'Arrow', 'ToShown'].map(Key => Ms(MedianOf(Loads, Key)));
    })]));
  }
}
