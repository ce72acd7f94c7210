// What the page's tests stand on: the command line, the site on a local server, a browser of
// each engine (Chromium and Firefox through puppeteer, WebKit through ./webkit.mjs, all three
// with puppeteer's Page), and the steps a person takes on the page.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {createServer} from 'node:http';
import {tmpdir} from 'node:os';
import {extname, join, resolve} from 'node:path';
import {setTimeout as Sleep} from 'node:timers/promises';
import {pathToFileURL} from 'node:url';

export {Sleep};

// --site S --scarce-site S --layout COMMAND... --chromium B --firefox B --node-modules M
// --engine chromium|firefox|webkit GROUP
export function ReadOptions(Arguments) {
  const Options = {Layout: []};
  const Names = {'--site': 'Site', '--scarce-site': 'ScarceSite', '--chromium': 'Chromium',
    '--firefox': 'Firefox', '--node-modules': 'NodeModules', '--engine': 'Engine'};
  for (let At = 0; At < Arguments.length; ++At) {
    const Argument = Arguments[At];
    if (Argument === '--layout') {
      while (At + 1 < Arguments.length && !Arguments[At + 1].startsWith('--')) {
        Options.Layout.push(Arguments[++At]);
      }
    } else if (Names[Argument]) {
      Options[Names[Argument]] = Arguments[++At];
    } else {
      Options.Group = Argument;
    }
  }
  return Options;
}

export const Options = ReadOptions(process.argv.slice(2));

// The layout table, printed by the program built from it.
export function LayoutTable() {
  const [Command, ...Rest] = Options.Layout;
  return JSON.parse(execFileSync(Command, Rest, {encoding: 'utf8'}));
}

const Types = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript',
  '.css': 'text/css', '.svg': 'image/svg+xml', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json'};

// The site on 127.0.0.1, on a port that the system picks so that runs side by side never meet,
// served as a plain host does: with its dates, which lets a browser keep files a while. With
// Keep false the browser is told to keep nothing.
export async function ServeSite(Folder, {Keep = true} = {}) {
  const Server = createServer((Request, Response) => {
    const Path = decodeURIComponent(new URL(Request.url, 'http://x').pathname);
    const File = join(Folder, Path.endsWith('/') ? Path + 'index.html' : Path);
    try {
      const Body = readFileSync(File);
      Response.writeHead(200, {'Content-Type': Types[extname(File)] || 'application/octet-stream',
        'Last-Modified': new Date(Date.now() - 86400000).toUTCString(),
        ...(Keep ? {} : {'Cache-Control': 'no-store'})});
      Response.end(Body);
    } catch {
      Response.writeHead(404).end();
    }
  });
  await new Promise(Ready => Server.listen(0, '127.0.0.1', Ready));
  return {
    Address: `http://127.0.0.1:${Server.address().port}/`,
    Stop() {
      Server.close();
      Server.closeAllConnections();
    },
  };
}

// A copy of a site whose page runs Script before its own, for what a browser without something
// is, or for watching the page from its first line: the same in every engine, WebKit's driver
// having no way to run a script ahead of a page's. Coming before the page's policy, the script
// is not held to it, and keeps what the policy refuses from the first line.
export function Prepared(Folder, Script) {
  return OnDisk(PreparedFolder(Folder, Script));
}

// The copy itself, to serve.
export function PreparedFolder(Folder, Script) {
  const Copy = Copied(Folder);
  const Index = join(Copy, 'index.html');
  writeFileSync(Index, readFileSync(Index, 'utf8').replace('<head>',
      `<head>\n<script>(${KeepTroubles})(); ${Script}</script>`));
  return Copy;
}

// A copy of a site, to change, gone when the test ends.
export function Copied(Folder) {
  const Copy = mkdtempSync(join(tmpdir(), 'ardoisine-site-'));
  process.on('exit', () => rmSync(Copy, {recursive: true, force: true}));
  cpSync(Folder, Copy, {recursive: true});
  return Copy;
}

export function OnDisk(Folder) {
  return pathToFileURL(join(resolve(Folder), 'index.html')).href;
}

// A browser of the engine with a fresh profile, its window Width × Height CSS pixels.
export async function Launch(Width, Height) {
  if (Options.Engine === 'webkit') {
    const {LaunchWebKit} = await import('./webkit.mjs');
    return LaunchWebKit({Width, Height});
  }
  const Puppeteer = (await import(pathToFileURL(join(resolve(Options.NodeModules),
      'puppeteer-core/lib/esm/puppeteer/puppeteer-core.js')).href)).default;
  const Viewport = {width: Width, height: Height, deviceScaleFactor: 1};
  if (Options.Engine === 'firefox') {
    return Puppeteer.launch({browser: 'firefox', executablePath: Options.Firefox, headless: true,
      defaultViewport: Viewport});
  }
  const Profile = mkdtempSync(join(tmpdir(), 'ardoisine-chromium-'));
  process.on('exit', () => rmSync(Profile, {recursive: true, force: true}));
  return Puppeteer.launch({executablePath: Options.Chromium, headless: true, userDataDir: Profile,
    defaultViewport: Viewport, args: ['--no-sandbox', '--disable-gpu', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      `--window-size=${Width},${Height}`]});
}

export async function Until(Condition, Seconds = 30) {
  const Deadline = Date.now() + Seconds * 1000;
  for (;;) {
    const Value = await Condition();
    if (Value) {
      return Value;
    }
    assert.ok(Date.now() < Deadline, `waited ${Seconds} s in vain for ${Condition}`);
    await Sleep(100);
  }
}

// Keeps, in the page, what its Content-Security-Policy refuses, and the errors that stop it
// before its window shows.
function KeepTroubles() {
  if (!window.Refused) {
    window.Refused = [];
    window.StartErrors = [];
    document.addEventListener('securitypolicyviolation', Event => Refused.push(
        `${Event.effectiveDirective} refused ${Event.blockedURI} (${Event.sourceFile})`));
    const KeepStartError = Message => {
      const Form = document.getElementById('Form1');
      if (Form === null || Form.hidden) {
        StartErrors.push(Message);
      }
    };
    addEventListener('error', Event => KeepStartError(Event.message));
    addEventListener('unhandledrejection', Event => KeepStartError(String(Event.reason)));
  }
}

// The policy's refusals are kept from each document's first line where the engine lets a script
// run that early; WebKit's driver does not, and there they are kept from the end of the load.
async function WatchRefusals(Page) {
  if (Page.evaluateOnNewDocument && !Page.WatchingRefusals) {
    Page.WatchingRefusals = true;
    await Page.evaluateOnNewDocument(KeepTroubles);
  }
}

// The page does nothing that its policy refuses.
export async function CheckRefusals(Page) {
  await Page.evaluate(KeepTroubles);
  assert.deepEqual(await Page.evaluate(() => Refused.splice(0)), [],
      'the Content-Security-Policy refused nothing');
}

// Opens the page and waits for its window: the module compiles after the page has loaded, and
// the window is made after that.
export async function Open(Page, Address) {
  await WatchRefusals(Page);
  await Page.goto(Address, {waitUntil: 'load'});
  await Started(Page);
}

export async function Reopen(Page) {
  await Page.reload({waitUntil: 'load'});
  await Started(Page);
}

async function Started(Page) {
  await Page.evaluate(KeepTroubles);
  await Shown(Page);
  await CheckRefusals(Page);
}

// A page that fails as it starts says so at once, with the reason, rather than when the wait
// runs out.
async function Shown(Page) {
  await Page.waitForFunction(() => {
    const Form = document.getElementById('Form1');
    return StartErrors.length > 0 || (Form !== null && !Form.hidden);
  }, {timeout: 30000});
  assert.deepEqual(await Page.evaluate(() => StartErrors), [], 'the page started without error');
}

export function Text(Page, Name) {
  return Page.evaluate(Name => document.getElementById(Name).textContent, Name);
}

export function Focused(Page) {
  return Page.evaluate(() => document.activeElement.id);
}

export function Selection(Page) {
  return Page.evaluate(() => [document.activeElement.selectionStart,
    document.activeElement.selectionEnd]);
}

export async function Counter(Page) {
  return (await Text(Page, 'Label3')).split('/').map(Number);
}

export function Waiting(Page) {
  return Page.evaluate(() => document.documentElement.classList.contains('Attente'));
}

// A key pressed with modifiers held: Chord(Page, 'Control', 'a').
export async function Chord(Page, ...Keys) {
  const Key = Keys.pop();
  for (const Modifier of Keys) {
    await Page.keyboard.down(Modifier);
  }
  await Page.keyboard.press(Key);
  for (const Modifier of Keys.reverse()) {
    await Page.keyboard.up(Modifier);
  }
}

// A key pressed on a control that has the focus first.
export async function PressOn(Page, Name, Key) {
  await Page.focus('#' + Name);
  await Page.keyboard.press(Key);
}

// Presses Key on the focused button. Firefox's automation does not activate a button from the
// keyboard (its page never has the window's focus): there the button is clicked.
export async function Activate(Page, Key) {
  if (Options.Engine !== 'firefox') {
    return Page.keyboard.press(Key);
  }
  const {X, Y} = await Page.evaluate(() => {
    const Place = document.activeElement.getBoundingClientRect();
    return {X: Place.left + Place.width / 2, Y: Place.top + Place.height / 2};
  });
  return Page.mouse.click(X, Y);
}

// Types the six numbers and the target from the first entry, Tab between them.
export async function Type(Page, Entries, Target) {
  await Page.click('#Edit1');
  for (const Entry of [...Entries, Target]) {
    await Chord(Page, 'Control', 'a');
    await Page.keyboard.type(String(Entry));
    await Page.keyboard.press('Tab');
  }
}

// Types an entry that is no whole number, '1x' in the third, presses Enter and waits for the
// error box that says so.
export async function Refuse(Page) {
  await Type(Page, [1, 2, '1x', 4, 5, 6], 21);
  await Activate(Page, 'Enter');
  await Until(() => Page.evaluate(() => document.getElementById('ErrorBox')?.open));
}

// Calculates from the keyboard; the wait cursor has gone by the time the counter has changed.
export async function Calculate(Page, Entries, Target) {
  await Type(Page, Entries, Target);
  assert.equal(await Focused(Page), 'Button1');
  const Before = await Text(Page, 'Label3');
  await Activate(Page, 'Enter');
  await Page.waitForFunction(Before => document.getElementById('Label3').textContent !== Before,
      {timeout: 60000}, Before);
  assert.equal(await Waiting(Page), false, 'the wait cursor gone after the search');
  return Text(Page, 'Label3');
}

// Each control's place from the window's corner, size, font and colours, as the page shows it.
export function Geometry(Page) {
  return Page.evaluate(() => {
    const Form = document.getElementById('Form1').getBoundingClientRect();
    const Found = {Form1: [Form.left, Form.top, Form.width, Form.height],
      Viewport: [innerWidth, innerHeight, document.documentElement.scrollWidth]};
    for (const Control of document.getElementById('Form1').children) {
      const Place = Control.getBoundingClientRect();
      const Style = getComputedStyle(Control);
      const Canvas = Control.querySelector('canvas');
      Found[Control.id] = {
        Place: [Place.left - Form.left, Place.top - Form.top, Place.width, Place.height],
        Laid: [Style.left, Style.top, Style.width, Style.height].map(parseFloat),
        Padding: parseFloat(Style.paddingLeft),
        Glyph: Canvas && [Canvas.getBoundingClientRect().width, Canvas.width],
        FontPixels: parseFloat(Style.fontSize), Bold: Number(Style.fontWeight) >= 700,
        TextColour: Style.color, Background: Style.backgroundColor,
        MaxLength: Control.maxLength > 0 ? Control.maxLength : 0,
        Name: Control.getAttribute('aria-label') || '', ToolTip: Control.title,
        Live: Control.getAttribute('aria-live'),
        Text: Control.tagName === 'INPUT' ? Control.value : Control.textContent};
    }
    return Found;
  });
}

// Each control where the table puts it, drawn Scale times its designed size (laid out in 64ths
// of a pixel when scaled), with its font, colours, texts and names.
export function CheckPlaces(Shown, Table, Scale = 1) {
  const Tolerance = Scale === 1 ? 0 : 1 / 64;
  const Near = (Found, Designed, What) => Found.forEach((Value, At) => assert.ok(
      Math.abs(Value - Designed[At] * Scale) <= Tolerance,
      `${What}: ${Found} against ${Designed} × ${Scale}`));
  Near(Shown.Form1.slice(2), [Table.ClientWidth, Table.ClientHeight], 'Form1');
  const Rgb = Colour => `rgb(${Colour.join(', ')})`;
  for (const Control of Table.Controls) {
    const Found = Shown[Control.Name];
    assert.ok(Found, `${Control.Name} on the page`);
    // Label2 sizes itself to its caption, from its designed corner.
    const Compared = Control.Name === 'Label2' ? 2 : 4;
    Near(Found.Place.slice(0, Compared), Control.Place.slice(0, Compared), Control.Name);
    if (Scale === 1) {
      assert.equal(Found.FontPixels, Control.FontPixels, Control.Name);
    }
    assert.deepEqual(
        [Found.Bold, Found.MaxLength, Found.Text, Found.Name, Found.ToolTip],
        [Control.Bold, Control.MaxLength, Control.Caption, Control.AccessibleName,
          Control.ToolTip], Control.Name);
    if (Control.TextColour) {
      assert.equal(Found.TextColour, Rgb(Control.TextColour), Control.Name);
    }
    if (Control.Background) {
      assert.equal(Found.Background, Rgb(Control.Background), Control.Name);
    }
  }
}

// The centre of a control, in the viewport's CSS pixels.
export function Centre(Page, Name) {
  return Page.evaluate(Name => {
    const Place = document.getElementById(Name).getBoundingClientRect();
    return {X: Place.left + Place.width / 2, Y: Place.top + Place.height / 2};
  }, Name);
}
