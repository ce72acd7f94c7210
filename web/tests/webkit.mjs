// WebKit under the page's tests, through the part of puppeteer's Browser and Page that they use.
// WebKitGTK speaks only classic WebDriver (HTTP and JSON), driven here with Node's own fetch, so
// that one test runs unchanged in Chromium, Firefox and WebKit; what WebKit cannot do (the
// DevTools protocol, touch, clearing the cache) is absent, and a test names it in one line with
// `Page.Engine === 'webkit'`.
//
//   const Browser = await LaunchWebKit({Width: 400, Height: 420});
//   const Page = (await Browser.pages())[0];
//   ...
//   await Browser.close();
//
// Each browser has a WebKitWebDriver of its own on a port the system picks, and a MiniBrowser.
// Both need a display with a window manager: web/tests/with-display.sh gives one.
//
// Console messages and page errors: classic WebDriver cannot read the console, so while the page
// has 'console' or 'pageerror' listeners a small collector is put in each document, and what it
// gathered is handed over with every later command. What a document logs or throws before the
// first command after its load is not seen.
//
// Where WebKit differs from puppeteer's engines, as a test may meet it:
// - the viewport is at least 290 pixels wide (MiniBrowser's toolbar, however shrunk);
// - two clicks at the same place in quick succession make a double click, whether one call or
//   two, since WebKit counts the clicks itself;
// - Shift+Tab moves the focus back, but its keydown's key is 'Unidentified', not 'Tab';
// - a dialog (alert, confirm, prompt) stays open and fails the command that met it.
import {spawn} from 'node:child_process';
import {EventEmitter} from 'node:events';
import {accessSync, constants, mkdtempSync, mkdirSync, rmSync, writeFileSync} from 'node:fs';
import {createServer} from 'node:net';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {setTimeout as Sleep} from 'node:timers/promises';

const DriverPath = '/usr/bin/WebKitWebDriver';
const MiniBrowserPath = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// WebDriver's codes for the keys that puppeteer names; any other single character is itself.
const KeyCodes = {
  Backspace: '\uE003', Tab: '\uE004', Enter: '\uE007', '\n': '\uE007', '\r': '\uE007',
  Shift: '\uE008', Control: '\uE009', Alt: '\uE00A', Escape: '\uE00C', ' ': '\uE00D',
  Space: '\uE00D', PageUp: '\uE00E', PageDown: '\uE00F', End: '\uE010', Home: '\uE011',
  ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015',
  Delete: '\uE017', Meta: '\uE03D',
};
const Buttons = {left: 0, middle: 1, right: 2};

function KillGroup(Child) {
  try {
    process.kill(-Child.pid, 'SIGKILL');
  } catch {
    // Already gone.
  }
}

// The driver runs under a shell that leads a process group, which MiniBrowser and WebKit's own
// processes join. Once the shell's standard input closes (when the browser is closed, or this
// process ends in any way, even killed outright with nothing run on the way out) it removes the
// browser's settings and kills the whole group: none of them outlives the test.
const Guard = '"$0" "$@" </dev/null & read Line; rm -rf "$XDG_CONFIG_HOME"; kill -KILL 0';

function Check(Path, What) {
  try {
    accessSync(Path, constants.X_OK);
  } catch {
    throw new Error(`WebKit: ${What} is missing (${Path}); scripts/install-deps.sh installs it`);
  }
}

function FreePort() {
  return new Promise((Resolve, Reject) => {
    const Server = createServer();
    Server.on('error', Reject);
    Server.listen(0, '127.0.0.1', () => {
      const Port = Server.address().port;
      Server.close(() => Resolve(Port));
    });
  });
}

// One WebDriver command. A command that gets no answer in time fails rather than waits for
// ever; an error that the driver reports is thrown with its own words.
async function Request(Url, Method, Body, Timeout) {
  let Response;
  try {
    Response = await fetch(Url, {
      method: Method,
      headers: Body === undefined ? {} : {'Content-Type': 'application/json'},
      body: Body === undefined ? undefined : JSON.stringify(Body),
      signal: AbortSignal.timeout(Timeout),
    });
  } catch (Failure) {
    const Why = Failure.name === 'TimeoutError' ? `no answer in ${Timeout / 1000} s` :
        Failure.message;
    throw new Error(`WebKit: ${Method} ${Url}: ${Why}`);
  }
  const Value = (await Response.json()).value;
  if (Value && Value.error) {
    const Failure = new Error(`WebKit: ${Value.error}: ${Value.message}`);
    Failure.Code = Value.error;
    throw Failure;
  }
  return Value;
}

// MiniBrowser's toolbar would keep its window at least 447 pixels wide, too wide for a phone's
// viewport: a style of its own (GTK reads it from XDG_CONFIG_HOME, which MiniBrowser inherits
// from the driver) shrinks its buttons and entry, down to 290 pixels. The page's own controls
// are drawn by WebKit, not GTK, and keep their looks.
const ToolbarStyle = `button, entry, box, image {
  min-width: 0; min-height: 0; padding: 0; margin: 0; border-width: 0;
}
`;

function MakeConfig() {
  const Config = mkdtempSync(join(tmpdir(), 'webkit-'));
  mkdirSync(join(Config, 'gtk-3.0'));
  writeFileSync(join(Config, 'gtk-3.0', 'gtk.css'), ToolbarStyle);
  return Config;
}

// Starts a driver on a free port. Another program may take the port between the moment it is
// found free and the moment the driver binds it; the driver then exits, and another port is
// tried.
async function StartDriver(Driver) {
  for (let Attempt = 1; ; Attempt++) {
    const Config = MakeConfig();
    const Port = await FreePort();
    const Child = spawn('/bin/sh', ['-c', Guard, Driver, `--port=${Port}`], {
      detached: true,
      stdio: ['pipe', 'ignore', 'pipe'],
      env: {...process.env, XDG_CONFIG_HOME: Config},
    });
    Child.Config = Config;
    Child.Output = '';
    Child.stderr.setEncoding('utf8');
    Child.stderr.on('data', Text => Child.Output = (Child.Output + Text).slice(-4000));
    Child.Exited = new Promise(Resolve => Child.on('exit', Resolve));
    // A test that forgets to close its browser still ends, and the guard then stops it.
    Child.unref();
    Child.stdin.unref();
    Child.stderr.unref();
    const Base = `http://127.0.0.1:${Port}`;
    const Deadline = Date.now() + 10000;
    while (Child.exitCode === null && Child.signalCode === null && Date.now() < Deadline) {
      try {
        if ((await Request(`${Base}/status`, 'GET', undefined, 1000)).ready) {
          return {Child, Base};
        }
      } catch {
        // Not listening yet.
      }
      await Sleep(50);
    }
    await StopDriver(Child);
    if (Attempt === 3) {
      throw new Error(`WebKit: ${Driver} did not start on port ${Port}:\n${Child.Output}`);
    }
  }
}

async function StopDriver(Child) {
  // The guard ends the group; should it not, the group is ended from here. Until then the
  // child keeps this process running.
  Child.ref();
  Child.stdin.end();
  await Promise.race([Child.Exited, Sleep(3000, undefined, {ref: false})]);
  KillGroup(Child);
  await Child.Exited;
  rmSync(Child.Config, {recursive: true, force: true});
}

// Launches WebKit with a viewport of Width × Height CSS pixels. Timeout bounds any one command:
// a page's load, an evaluation.
export async function LaunchWebKit({
  Width = 800, Height = 600, Timeout = 60000, Driver = DriverPath, Binary = MiniBrowserPath,
} = {}) {
  if (!process.env.DISPLAY) {
    throw new Error('WebKit: no DISPLAY; run the test under web/tests/with-display.sh');
  }
  Check(Driver, 'WebKitWebDriver');
  Check(Binary, 'MiniBrowser');
  const {Child, Base} = await StartDriver(Driver);
  let Session;
  try {
    Session = await Request(`${Base}/session`, 'POST', {
      capabilities: {
        alwaysMatch: {
          'webkitgtk:browserOptions': {binary: Binary, args: ['--automation']},
          timeouts: {script: Timeout, pageLoad: Timeout, implicit: 0},
        },
      },
    }, 30000);
  } catch (Failure) {
    await StopDriver(Child);
    Failure.message += `\n${Child.Output}`;
    throw Failure;
  }
  const Browser = new WebKitBrowser(Child, `${Base}/session/${Session.sessionId}`, Timeout);
  try {
    await Browser.Page.setViewport({width: Width, height: Height});
  } catch (Failure) {
    await Browser.close();
    throw Failure;
  }
  return Browser;
}

class WebKitBrowser {
  Engine = 'webkit';

  constructor(Child, Session, Timeout) {
    this.Child = Child;
    this.Session = Session;
    // The driver's own timeouts (the same) come first, with its clearer words.
    this.Timeout = Timeout + 5000;
    this.Closing = null;
    this.Page = new WebKitPage(this);
  }

  Command(Method, Path, Body) {
    return Request(this.Session + Path, Method, Body, this.Timeout);
  }

  async pages() {
    return [this.Page];
  }

  // WebDriver's browser has one window here: a new page is that one.
  async newPage() {
    return this.Page;
  }

  // Ends the session, which closes MiniBrowser, then the driver; either may have died already.
  close() {
    this.Closing ??= (async () => {
      try {
        await Request(this.Session, 'DELETE', undefined, 10000);
      } catch {
        // The driver is stopped below whatever state it is in.
      }
      await StopDriver(this.Child);
    })();
    return this.Closing;
  }
}

// Runs in the page, once per document: keeps what the page logs and throws until the next
// command takes it. Install is false while no one listens, and then the page is left as it is.
function Collect(Install) {
  const Key = Symbol.for('WebKitAdapter');
  if (!window[Key]) {
    if (!Install) {
      return [];
    }
    const Entries = window[Key] = [];
    const Plain = Value => {
      try {
        return JSON.parse(JSON.stringify(Value)) ?? String(Value);
      } catch {
        return String(Value);
      }
    };
    const Text = Value => typeof Value === 'object' && Value !== null ?
        JSON.stringify(Plain(Value)) : String(Value);
    for (const Type of ['log', 'info', 'warn', 'error', 'debug']) {
      const Original = console[Type];
      console[Type] = function(...Values) {
        Entries.push({Type, Text: Values.map(Text).join(' '), Values: Values.map(Plain)});
        return Original.apply(this, Values);
      };
    }
    const Failed = Reason => Entries.push({Failed: {
      Name: Reason?.name ?? 'Error', Message: Reason?.message ?? String(Reason),
      Stack: Reason?.stack ?? ''}});
    addEventListener('error', Event => Failed(Event.error ?? {message: Event.message}));
    addEventListener('unhandledrejection', Event => Failed(Event.reason));
  }
  return window[Key].splice(0);
}

// The script that every evaluation runs, asynchronously so that a promise is awaited. It calls
// Call() until its value is truthy, for at most Slice ms (once, when Slice is null), and answers
// with the value, the page's exception or the news that the page has navigated away, and what
// the collector gathered.
const Runner = `
const [Args, Install, Polling, Slice] = arguments;
const Done = arguments[arguments.length - 1];
const Collect = ${Collect};
const Select = Selector => {
  const Element = document.querySelector(Selector);
  if (!Element) {
    throw new Error('No element found for selector: ' + Selector);
  }
  return Element;
};
// WebKit would otherwise wait for the answer of a document that is gone until the script's
// timeout; only beforeunload comes early enough to answer from.
// The first answer is the one: polling stops there, and nothing gathered is handed to an answer
// that no one reads.
let Finished = false;
const Leaving = () => Finish({Navigated: true});
addEventListener('beforeunload', Leaving);
const Finish = Reply => {
  if (!Finished) {
    Finished = true;
    removeEventListener('beforeunload', Leaving);
    Done(Object.assign(Reply, {Log: Collect(Install), Url: location.href}));
  }
};
const End = performance.now() + Slice;
const Next = Polling === 'raf' || Polling === 'mutation' ? requestAnimationFrame :
    Then => setTimeout(Then, Polling);
// The value goes through JSON, as puppeteer's does: WebDriver's own copy would keep undefined
// members as null.
(function Try() {
  new Promise(Resolve => Resolve(CALL)).then(Value => {
    if (Slice === null || Value) {
      Finish(Value === undefined ? {} : {Value: JSON.parse(JSON.stringify(Value) ?? 'null')});
    } else if (performance.now() >= End) {
      Finish({Waiting: true});
    } else if (!Finished) {
      Next(Try);
    }
  }).catch(Error => Finish({
    Error: {Name: Error?.name ?? 'Error', Message: Error?.message ?? String(Error)},
  }));
})();`;

// What a call in the page is: a function called with the arguments, or a script (a library put
// in the page). The script runs as part of the driver's own, which the page's
// Content-Security-Policy does not govern, where eval would be refused: what it declares stays
// its own, and it answers nothing, so a library puts itself on window.
function Call(FunctionOrString, Args) {
  return typeof FunctionOrString === 'function' ? [`(${FunctionOrString})(...Args)`, Args] :
      [`(() => {\n${FunctionOrString}\n})()`, []];
}

// puppeteer's wait answers with a handle on the value; the tests only read the value out of it.
function Handle(Value) {
  return {jsonValue: async () => Value, dispose: async () => {}};
}

class WebKitPage extends EventEmitter {
  Engine = 'webkit';

  constructor(Browser) {
    super();
    this.Browser = Browser;
    this.Url = 'about:blank';
    this.Viewport = null;
    this.DefaultTimeout = 30000;
    this.keyboard = new WebKitKeyboard(this);
    this.mouse = new WebKitMouse(this);
  }

  // Whether anyone listens for what the collector gathers.
  Watched() {
    return this.listenerCount('console') + this.listenerCount('pageerror') > 0;
  }

  // Runs Source (see Runner) and hands what the collector gathered to the listeners.
  async Run([Source, Args], Polling, Slice) {
    const Reply = await this.Browser.Command('POST', '/execute/async', {
      script: Runner.replace('CALL', () => Source),
      args: [Args, this.Watched(), Polling, Slice],
    });
    if (!Reply) {
      throw new Error('WebKit: the page opened a dialog (alert, confirm, prompt) that stays open');
    }
    this.Url = Reply.Url;
    for (const Entry of Reply.Log) {
      if (Entry.Failed) {
        this.emit('pageerror', Object.assign(new Error(Entry.Failed.Message), {
          name: Entry.Failed.Name, stack: Entry.Failed.Stack,
        }));
      } else {
        this.emit('console', {
          type: () => Entry.Type,
          text: () => Entry.Text,
          args: () => Entry.Values.map(Handle),
          location: () => ({}),
        });
      }
    }
    if (Reply.Error) {
      throw Object.assign(new Error(Reply.Error.Message), {name: Reply.Error.Name});
    }
    return Reply;
  }

  // Runs Source once; an evaluation that its page's navigation interrupts fails, as puppeteer's
  // does.
  async RunOnce(Source) {
    const Reply = await this.Run(Source, 0, null);
    if (Reply.Navigated) {
      throw new Error('Execution context was destroyed, most likely because of a navigation');
    }
    return Reply.Value;
  }

  evaluate(FunctionOrString, ...Args) {
    return this.RunOnce(Call(FunctionOrString, Args));
  }

  // Polled again in the new document when the page navigates, and in slices of a few seconds,
  // well inside the driver's script timeout, so that a wait may outlast it.
  async waitForFunction(FunctionOrString, {timeout = this.DefaultTimeout, polling = 'raf'} = {},
      ...Args) {
    const Deadline = timeout ? Date.now() + timeout : Infinity;
    let Lost = '';
    for (;;) {
      const Slice = Math.max(0, Math.min(Deadline - Date.now(), 5000));
      try {
        const Reply = await this.Run(Call(FunctionOrString, Args), polling, Slice);
        if (!Reply.Waiting && !Reply.Navigated) {
          return Handle(Reply.Value);
        }
      } catch (Failure) {
        if (!Failure.Code) {
          throw Failure;
        }
        Lost = `; ${Failure.message}`;
        await Sleep(50);
      }
      if (Date.now() >= Deadline) {
        throw Object.assign(new Error(`Waiting failed: ${timeout}ms exceeded${Lost}`),
            {name: 'TimeoutError'});
      }
    }
  }

  setDefaultTimeout(Timeout) {
    this.DefaultTimeout = Timeout;
  }

  // An empty run, to pass on what the collector gathered and install it in a new document; a
  // press that leaves the page is no failure. A function, since a string is evaluated with eval,
  // which a page's Content-Security-Policy may refuse.
  async Settle() {
    await this.Run(Call(() => undefined, []), 0, null);
  }

  // WebDriver answers once the document's load has ended, whatever waitUntil asks; there is no
  // response to return.
  async goto(Url) {
    await this.Browser.Command('POST', '/url', {url: Url});
    await this.Settle();
    return null;
  }

  async reload() {
    await this.Browser.Command('POST', '/refresh', {});
    await this.Settle();
    return null;
  }

  // As of the last command, since puppeteer answers without waiting.
  url() {
    return this.Url;
  }

  title() {
    return this.Browser.Command('GET', '/title');
  }

  $eval(Selector, PageFunction, ...Args) {
    return this.RunOnce([`(${PageFunction})(Select(Args[0]), ...Args.slice(1))`,
      [Selector, ...Args]]);
  }

  // What WebKit's accessibility exposes of an element: its role and its name, as WebDriver
  // reads them (puppeteer has no such call; Chromium's tree gives them there).
  async Accessible(Selector) {
    const Found = await this.Browser.Command('POST', '/element',
        {using: 'css selector', value: Selector});
    const Element = `/element/${Object.values(Found)[0]}`;
    return {Role: await this.Browser.Command('GET', `${Element}/computedrole`),
      Name: await this.Browser.Command('GET', `${Element}/computedlabel`)};
  }

  async focus(Selector) {
    await this.$eval(Selector, Element => Element.focus());
  }

  async click(Selector, Options) {
    const {X, Y} = await this.$eval(Selector, Element => {
      Element.scrollIntoView({block: 'nearest', inline: 'nearest'});
      const Box = Element.getBoundingClientRect();
      return {X: Box.left + Box.width / 2, Y: Box.top + Box.height / 2};
    });
    await this.mouse.click(X, Y, Options);
  }

  // Input through WebDriver's actions, whose keys and buttons stay down from one call to the
  // next as puppeteer's do.
  async Act(Source) {
    await this.Browser.Command('POST', '/actions', {actions: [Source]});
    if (this.Watched()) {
      await this.Settle();
    }
  }

  async screenshot({path, encoding} = {}) {
    const Data = await this.Browser.Command('GET', '/screenshot');
    const Image = Buffer.from(Data, 'base64');
    if (path) {
      writeFileSync(path, Image);
    }
    return encoding === 'base64' ? Data : Image;
  }

  // WebDriver sizes the window, toolbar and frame included: the window is sized, the viewport
  // measured, and the window corrected by the difference until the two agree.
  async setViewport({width, height}) {
    let Inner;
    for (let Attempt = 0; Attempt < 5; Attempt++) {
      Inner = await this.evaluate(() => [innerWidth, innerHeight]);
      if (Inner[0] === width && Inner[1] === height) {
        this.Viewport = {width, height};
        return;
      }
      const Outer = await this.Browser.Command('GET', '/window/rect');
      await this.Browser.Command('POST', '/window/rect', {
        width: Outer.width + width - Inner[0], height: Outer.height + height - Inner[1],
      });
      await this.waitForFunction((Width, Height) => innerWidth !== Width || innerHeight !== Height,
          {timeout: 1000}, ...Inner).catch(() => {});
    }
    throw new Error(`WebKit: the viewport stays ${Inner.join('×')}, not ${width}×${height}`);
  }

  viewport() {
    return this.Viewport;
  }

  close() {
    return this.Browser.close();
  }
}

function KeyCode(Key) {
  if (KeyCodes[Key]) {
    return KeyCodes[Key];
  }
  if ([...Key].length !== 1) {
    throw new Error(`Unknown key: "${Key}"`);
  }
  return Key;
}

class WebKitKeyboard {
  constructor(Page) {
    this.Page = Page;
  }

  Keys(Actions) {
    return this.Page.Act({type: 'key', id: 'Keyboard', actions: Actions});
  }

  down(Key) {
    return this.Keys([{type: 'keyDown', value: KeyCode(Key)}]);
  }

  up(Key) {
    return this.Keys([{type: 'keyUp', value: KeyCode(Key)}]);
  }

  // A key held down for delay ms, as puppeteer's press holds it.
  static Press(Key, delay) {
    const Value = KeyCode(Key);
    return [
      {type: 'keyDown', value: Value}, {type: 'pause', duration: delay},
      {type: 'keyUp', value: Value},
    ];
  }

  press(Key, {delay = 0} = {}) {
    return this.Keys(WebKitKeyboard.Press(Key, delay));
  }

  type(Text, {delay = 0} = {}) {
    return this.Keys([...Text].flatMap(Character => WebKitKeyboard.Press(Character, delay)));
  }
}

class WebKitMouse {
  constructor(Page) {
    this.Page = Page;
  }

  Pointer(Actions) {
    return this.Page.Act({
      type: 'pointer', id: 'Mouse', parameters: {pointerType: 'mouse'}, actions: Actions,
    });
  }

  // WebDriver takes whole pixels.
  Move(X, Y) {
    return {
      type: 'pointerMove', duration: 0, origin: 'viewport', x: Math.floor(X), y: Math.floor(Y),
    };
  }

  move(X, Y) {
    return this.Pointer([this.Move(X, Y)]);
  }

  down({button = 'left'} = {}) {
    return this.Pointer([{type: 'pointerDown', button: Buttons[button]}]);
  }

  up({button = 'left'} = {}) {
    return this.Pointer([{type: 'pointerUp', button: Buttons[button]}]);
  }

  // Two clicks in one go make a double click, as a person's would.
  click(X, Y, {count = 1, delay = 0, button = 'left'} = {}) {
    const Button = Buttons[button];
    const Clicks = Array.from({length: count}, () => [
      {type: 'pointerDown', button: Button}, {type: 'pause', duration: delay},
      {type: 'pointerUp', button: Button},
    ]);
    return this.Pointer([this.Move(X, Y), ...Clicks.flat()]);
  }
}
