// The page in Chromium, Firefox or WebKit, used as a person would: one group of cases per run,
// in a browser of its own with a fresh profile, so that ctest runs engines and groups side by
// side.
//   node page_test.mjs --engine firefox --site S --scarce-site S --layout COMMAND...
//        --chromium B --firefox B --node-modules M GROUP
import assert from 'node:assert/strict';
import {appendFileSync, readFileSync, readdirSync, writeFileSync} from 'node:fs';
import {join, resolve} from 'node:path';
import {after, afterEach, before, describe, test} from 'node:test';
import {
  Activate, Calculate, Centre, CheckPlaces, CheckRefusals, Chord, Copied, Counter, Focused,
  Geometry, Launch, LayoutTable, OnDisk, Open, Options, Prepared, PreparedFolder, PressOn, Refuse,
  Reopen, Selection, ServeSite, Sleep, Text, Type, Until, Waiting,
} from './page_tools.mjs';
import {CheckLooks, CheckPixels} from './page_look.mjs';
import {DecodePng} from './png.mjs';

const Engine = Options.Engine;
const Chromium = Engine === 'chromium';
const Firefox = Engine === 'firefox';
const Known = [[100, 75, 50, 25, 6, 3], 952];
const KnownRecord = '100+6=106\n106*75=7950\n7950*3=23850\n23850-50=23800\n23800/25=952\n';
// Many records, to page through.
const Many = [[1, 2, 3, 4, 5, 6], 21];

// A group of cases in one browser of the engine whose window is Width × Height CSS pixels;
// Served, the site is on a server of its own.
function Group(Name, {Width = 400, Height = 420, Served = true}, Cases) {
  if (Name !== Options.Group) {
    return;
  }
  describe(`${Name} in ${Engine}`, () => {
    const Context = {};
    before(async () => {
      Context.Browser = await Launch(Width, Height);
      Context.Page = (await Context.Browser.pages())[0];
      await Context.Page.setViewport({width: Width, height: Height});
      Context.Site = Served ? await ServeSite(Options.Site) : null;
    });
    after(async () => {
      Context.Site?.Stop();
      await Context.Browser?.close();
    });
    // Whatever a case did on the page, the page's policy refused none of it.
    afterEach(() => CheckRefusals(Context.Page));
    Cases(Context);
  });
}

// Only Chromium's automation lets a page read and write the clipboard.
async function AllowClipboard({Browser, Site}) {
  await Browser.defaultBrowserContext().overridePermissions(Site.Address.replace(/\/$/, ''),
      ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
}

// Records when the page is pressed and paged, in the page's own clock, and how many pages came
// before it was let go (a clock coarsened to the millisecond cannot tell).
function WatchPaging(Page) {
  return Page.evaluate(() => {
    window.Watched = {Held: null, LetGo: null, Paged: []};
    if (!window.Watching) {
      window.Watching = true;
      new MutationObserver(() => Watched.Paged.push(performance.now())).observe(
          document.getElementById('Label3'), {childList: true, characterData: true, subtree: true});
      for (const Name of ['pointerdown', 'keydown', 'touchstart']) {
        addEventListener(Name, () => {
          Watched.Held ??= performance.now();
        }, true);
      }
      for (const Name of ['pointerup', 'keyup', 'touchend']) {
        addEventListener(Name, () => {
          Watched.LetGo ??= Watched.Paged.length;
        }, true);
      }
    }
  });
}

// Each frame says whether it paints the wait cursor, and a click and the search, as it changes
// the counter, say so in the same list, window.Seen.
function WatchFrames(Page) {
  return Page.evaluate(() => {
    window.Seen = [];
    if (!window.WatchingFrames) {
      window.WatchingFrames = true;
      new MutationObserver(() => Seen.push('search')).observe(document.getElementById('Label3'),
          {childList: true, characterData: true, subtree: true});
      addEventListener('click', () => Seen.push('click'), true);
    }
    (function Frame() {
      Seen.push(document.documentElement.classList.contains('Attente') ? 'wait' : 'plain');
      if (!Seen.includes('search')) {
        requestAnimationFrame(Frame);
      }
    })();
  });
}

Group('Keyboard', {}, Context => {
  test('a calculation typed, Tab and Enter', async () => {
    const {Page, Site} = Context;
    await Open(Page, Site.Address);
    // The first entry has the focus as the page opens, its 0 selected: typing replaces it.
    assert.equal(await Focused(Page), 'Edit1');
    assert.deepEqual(await Selection(Page), [0, 1]);
    for (const [At, Entry] of [...Known[0], Known[1]].entries()) {
      if (At > 0 && Engine === 'firefox') {
        // Firefox's automation: a Tab into an entry leaves its text unselected, the page not
        // having the window's focus.
        await Chord(Page, 'Control', 'a');
      }
      await Page.keyboard.type(String(Entry));
      if (At < 6) {
        await Page.keyboard.press('Tab');
      }
    }
    await Page.keyboard.press('Enter');
    await Sleep(200);
    assert.equal(await Text(Page, 'Label3'), '', 'Enter in an entry calculates nothing');
    await Page.keyboard.press('Tab');
    assert.equal(await Focused(Page), 'Button1');
    await Activate(Page, 'Enter');
    await Page.waitForFunction(() => document.getElementById('Label3').textContent === '1/11');
    assert.equal(await Text(Page, 'Label1'), KnownRecord);
    // Space presses a focused button too: the same calculation again.
    await Page.click('#BitBtn2');
    assert.equal(await Text(Page, 'Label3'), '2/11');
    await Page.focus('#Button1');
    await Activate(Page, ' ');
    await Page.waitForFunction(() => document.getElementById('Label3').textContent === '1/11');
  });

  test('a moment after it opens, the window is as it opened', async () => {
    const {Page, Site} = Context;
    await Open(Page, Site.Address);
    // The small searches that run while the page waits for its first press show nothing and
    // take neither the focus nor the selection.
    await Sleep(1500);
    assert.equal(await Focused(Page), 'Edit1');
    assert.deepEqual(await Selection(Page), [0, 1]);
    assert.deepEqual([await Text(Page, 'Label1'), await Text(Page, 'Label3')], ['', '']);
    assert.equal(await Waiting(Page), false);
  });

  test('the tab order', async () => {
    const {Page, Site} = Context;
    await Open(Page, Site.Address);
    const Table = LayoutTable().Controls.filter(Control => Control.TabOrder >= 0)
        .sort((One, Other) => One.TabOrder - Other.TabOrder).map(Control => Control.Name);
    const Visited = [await Focused(Page)];
    for (let Step = 1; Step < Table.length; ++Step) {
      await Page.keyboard.press('Tab');
      Visited.push(await Focused(Page));
    }
    assert.deepEqual(Visited, Table);
    await Chord(Page, 'Shift', 'Tab');
    assert.equal(await Focused(Page), Table.at(-2));
  });

  test('an entry keeps three characters, and no NUL or half a character', async () => {
    const {Page, Site} = Context;
    await Open(Page, Site.Address);
    if (Chromium) {
      await AllowClipboard(Context);
    }
    // [typed keys, or a pasted text; the entry's text after]
    const Cases = [[['1234'], '123'], [['-', '99', '9'], '-99'], ['98765', '987'],
      ['1\u00002', '12'], ['12\u{1F600}', '12'], ['1\u{1F600}', '1\u{1F600}']];
    for (const [Given, Kept] of Cases) {
      await Page.click('#Edit2');
      await Chord(Page, 'Control', 'a');
      await Page.keyboard.press('Delete');
      if (Array.isArray(Given)) {
        for (const Keys of Given) {
          await Page.keyboard.type(Keys);
        }
      } else if (Chromium) {
        await Page.evaluate(Given => navigator.clipboard.writeText(Given), Given);
        await Chord(Page, 'Control', 'v');
      } else {
        // Only Chromium's automation writes the clipboard: the text goes in as a paste inserts it.
        await Page.evaluate(Given => document.execCommand('insertText', false, Given), Given);
      }
      assert.equal(await Page.evaluate(() => document.getElementById('Edit2').value), Kept,
          JSON.stringify(Given));
    }
  });
});

// The mouse pressed down on a control's centre.
async function MouseDown(Page, Name) {
  const {X, Y} = await Centre(Page, Name);
  await Page.mouse.move(X, Y);
  await Page.mouse.down();
}

Group('Paging', {}, Context => {
  // Each way of holding an arrow down and letting it go.
  const Holds = [
    ['Space', Page => Page.keyboard.down(' '), Page => Page.keyboard.up(' ')],
    ['Enter', Page => Page.keyboard.down('Enter'), Page => Page.keyboard.up('Enter')],
    ['the mouse', Page => MouseDown(Page, 'BitBtn2'), Page => Page.mouse.up()],
    ['a finger', async Page => {
      const {X, Y} = await Centre(Page, 'BitBtn2');
      await Page.touchscreen.touchStart(X, Y);
    }, Page => Page.touchscreen.touchEnd()],
  ];

  test('both ends, and a press pages once', async () => {
    const {Page, Site} = Context;
    await Open(Page, Site.Address);
    const Count = Number((await Calculate(Page, ...Many)).split('/')[1]);
    assert.ok(Count > 200);
    await PressOn(Page, 'BitBtn2', 'End');
    assert.deepEqual(await Counter(Page), [Count, Count]);
    const Last = await Text(Page, 'Label1');
    await PressOn(Page, 'BitBtn2', ' ');
    assert.deepEqual(await Counter(Page), [Count, Count], 'no page past the last');
    await PressOn(Page, 'BitBtn1', 'Home');
    assert.deepEqual(await Counter(Page), [1, Count]);
    await PressOn(Page, 'BitBtn1', ' ');
    assert.deepEqual(await Counter(Page), [1, Count], 'no page before the first');
    await PressOn(Page, 'BitBtn1', 'End');
    assert.equal(await Text(Page, 'Label1'), Last);
    await PressOn(Page, 'BitBtn2', 'Home');
    await PressOn(Page, 'BitBtn2', 'Enter');
    assert.deepEqual(await Counter(Page), [2, Count]);
    await Page.click('#BitBtn2');
    assert.deepEqual(await Counter(Page), [3, Count]);

    // Held at the first record, the left arrow stays there.
    await PressOn(Page, 'BitBtn1', 'Home');
    await MouseDown(Page, 'BitBtn1');
    await Sleep(1300);
    await Page.mouse.up();
    assert.deepEqual(await Counter(Page), [1, Count]);
  });

  test('held, an arrow pages on by itself after a pause, about 30 a second', async () => {
    const {Page, Site} = Context;
    await Open(Page, Site.Address);
    await Calculate(Page, ...Many);
    for (const [Way, Hold, LetGo] of Holds) {
      if (Way === 'a finger' && Engine === 'webkit') {
        continue; // WebKit's driver has no touch.
      }
      await PressOn(Page, 'BitBtn2', 'Home');
      await WatchPaging(Page);
      await Hold(Page);
      await Sleep(1500);
      await LetGo(Page);
      await Sleep(300);
      const {Held, LetGo: Let, Paged} = await Page.evaluate(() => Watched);
      const Repeated = Paged.slice(0, Let);
      assert.ok(Repeated.length >= 8, `${Way}: ${Repeated.length} pages while held`);
      const Pause = Repeated[0] - Held;
      assert.ok(Pause > 600 && Pause < 1200, `${Way}: the first repeat after ${Pause} ms`);
      const Rate = (Repeated.length - 1) * 1000 / (Repeated.at(-1) - Repeated[0]);
      assert.ok(Rate > 15 && Rate < 50, `${Way}: ${Rate} pages a second`);
      // One more page as it is let go, and none after.
      assert.equal((await Counter(Page))[0], 2 + Repeated.length, Way);
    }
  });
});

Group('Refusal', {}, Context => {
  const BoxOpen = Page => Page.evaluate(() => !!document.getElementById('ErrorBox')?.open);
  const Closed = (Page, Entry) => Until(async () => !(await BoxOpen(Page)) &&
      await Focused(Page) === Entry);

  test('a refused entry: the box, its text, what stays, the entry selected after', async () => {
    const {Page, Site} = Context;
    await Open(Page, Site.Address);
    await Calculate(Page, ...Many);
    await Page.click('#BitBtn2');
    const Before = [await Text(Page, 'Label3'), await Text(Page, 'Label1')];
    await Refuse(Page);
    assert.equal(await Waiting(Page), false, 'the wait cursor gone with the box open');
    assert.deepEqual(await Page.evaluate(() => {
      const Box = document.getElementById('ErrorBox');
      const Sign = Box.querySelector('svg').getBoundingClientRect();
      return [Box.matches(':modal'), Sign.width > 0 && Sign.height > 0,
        document.activeElement.textContent];
    }), [true, true, 'OK']);
    assert.equal(await Text(Page, 'ErrorBoxTitle'), 'Ardoisine');
    assert.equal(await Text(Page, 'ErrorBoxMessage'),
        "'1x' n'est pas une valeur entière correcte.");
    assert.deepEqual([await Text(Page, 'Label3'), await Text(Page, 'Label1')], Before);
    // The box's close event, which selects the entry, comes a moment after it has closed.
    await Page.keyboard.press('Escape');
    await Closed(Page, 'Edit3');
    assert.deepEqual(await Selection(Page), [0, 2]);
    // The last calculation still pages.
    await Page.click('#BitBtn2');
    assert.equal((await Counter(Page))[0], 3);

    // Closed with OK, by Enter, the same; a text that looks like markup is quoted as typed.
    await Page.click('#Edit3');
    await Chord(Page, 'Control', 'a');
    await Page.keyboard.type('<b>');
    for (let Step = 0; Step < 5; ++Step) {
      await Page.keyboard.press('Tab');
    }
    await Activate(Page, 'Enter');
    await Until(() => BoxOpen(Page));
    assert.equal(await Text(Page, 'ErrorBoxMessage'),
        "'<b>' n'est pas une valeur entière correcte.");
    await Activate(Page, 'Enter');
    await Closed(Page, 'Edit3');
    assert.deepEqual(await Selection(Page), [0, 3]);
  });

  test('the wait cursor is painted before a search, and goes after it', async () => {
    const {Page, Site} = Context;
    await Open(Page, Site.Address);
    await Type(Page, ...Many);
    for (const [How, Press] of [['Enter', () => Activate(Page, 'Enter')],
      ['a click', () => Page.click('#Button1')]]) {
      await WatchFrames(Page);
      await Press();
      const Seen = await Until(() => Page.evaluate(() => Seen.includes('search') && Seen));
      assert.ok(Seen.slice(0, Seen.indexOf('search')).includes('wait'),
          `${How}: no frame with the wait cursor before the search: ${Seen.slice(-5)}`);
      assert.equal(await Waiting(Page), false, How);
    }
  });
});

Group('Access', {}, Context => {
  // Every rule of axe-core, best practices included, in each state the window shows.
  async function Violations(Page) {
    if (!await Page.evaluate(() => 'axe' in window)) {
      await Page.evaluate(readFileSync(join(resolve(Options.NodeModules), 'axe-core/axe.min.js'),
          'utf8'));
    }
    return Page.evaluate(async () => {
      const Rules = axe.getRules().map(Rule => Rule.ruleId);
      const Found = await axe.run(document, {runOnly: {type: 'rule', values: Rules}});
      return Found.violations.map(Violation => `${Violation.id}: ${Violation.nodes.map(
          Node => Node.target.join(' ')).join(', ')}`);
    });
  }

  test('no violation at load, after a calculation, with the error box open', async () => {
    const {Page, Site} = Context;
    await Open(Page, Site.Address);
    const Found = {Load: await Violations(Page)};
    await Calculate(Page, ...Known);
    Found.Calculated = await Violations(Page);
    await Refuse(Page);
    Found.ErrorBox = await Violations(Page);
    assert.deepEqual(Found, {Load: [], Calculated: [], ErrorBox: []});
  });
});

Group('Layout', {}, Context => {
  test("each control's place, size, font and colours against the table", async () => {
    const {Page, Site} = Context;
    await Open(Page, Site.Address);
    const Table = LayoutTable();
    const Shown = await Geometry(Page);
    CheckPlaces(Shown, Table);
    // Centred in the browser's window.
    const [Width, Height] = Shown.Viewport;
    const [Left, Top] = Shown.Form1;
    assert.equal(Left, (Width - Table.ClientWidth) >> 1);
    // WebKit's body, 100vh high, falls 1/64 pixel short of the window: the centre rounds down.
    const Middle = (Height - Table.ClientHeight) >> 1;
    assert.ok(Top === Middle || (Engine === 'webkit' && Top === Middle - 1), `at ${Top}`);
    assert.equal(await Page.title(), Table.Title);
    assert.deepEqual(await Page.evaluate(() => [document.documentElement.lang,
      !!document.getElementById('Absence')]), ['fr', false]);
    // The record and the counter are said as they change.
    assert.deepEqual([Shown.Label1.Live, Shown.Label3.Live], ['polite', 'polite']);
  });

  test("the arrows' pixels", async () => {
    const {Page, Site} = Context;
    await Open(Page, Site.Address);
    // Each arrow's pixels as drawn, against the glyph rows the window passed: '.' clear.
    const Drawn = await Page.evaluate(() => ['BitBtn1', 'BitBtn2'].map(Name => {
      const Canvas = document.querySelector(`#${Name} canvas`);
      const Data = Canvas.getContext('2d').getImageData(0, 0, 16, 16).data;
      let Rows = '';
      for (let At = 0; At < Data.length; At += 4) {
        Rows += {'0,0,0,0': '.', '0,0,0,255': '#', '255,0,0,255': 'r'}[
            Array.from(Data.slice(At, At + 4)).join(',')] || '?';
      }
      return [Rows, getComputedStyle(Canvas).imageRendering, Canvas.getBoundingClientRect().width];
    }));
    for (const [Rows, Rendering, Width] of Drawn) {
      assert.ok(!Rows.includes('?') && Rows.split('r').length > 21, Rows);
      assert.deepEqual([Rendering, Width], ['pixelated', 16]);
    }
    assert.notEqual(Drawn[0][0], Drawn[1][0]);
  });

  test('the longest counter is shown whole', async () => {
    const {Page, Site} = Context;
    await Open(Page, Site.Address);
    // In a smaller font only if need be.
    assert.equal(await Calculate(Page, [-1, -1, -1, -1, -1, -1], 3), '1/175873');
    await PressOn(Page, 'BitBtn2', 'End');
    assert.equal(await Text(Page, 'Label3'), '175873/175873');
    const [Fits, Pixels] = await Page.evaluate(() => {
      const Label = document.getElementById('Label3');
      return [Label.scrollWidth <= Label.clientWidth, parseFloat(getComputedStyle(Label).fontSize)];
    });
    assert.ok(Fits);
    assert.ok(Pixels < 16);
    await PressOn(Page, 'BitBtn2', 'Home');
    assert.equal(await Page.evaluate(
        () => getComputedStyle(document.getElementById('Label3')).fontSize), '16px');
  });
});

// What a screen reader says of each control and of the error box, as the engine exposes them to
// it: Chromium its accessibility tree, WebKit's driver the role and the name. Firefox's
// automation finds an element by role and name in its tree, but reads no description: there
// the description is the one that the attributes give.
Group('Speech', {}, Context => {
  const Roles = {Bevel: 'generic', Label: 'generic', Edit: 'textbox', Button: 'button',
    ArrowButton: 'button'};

  async function Said(Page, Selector, Expected) {
    const Described = await Page.$eval(Selector, Element => {
      const By = Element.getAttribute('aria-describedby');
      return By ? By.split(' ').map(Id => document.getElementById(Id)?.textContent).join(' ') :
        Element.title;
    });
    if (Chromium) {
      const Node = await Page.accessibility.snapshot({root: await Page.$(Selector),
        interestingOnly: false});
      return {Role: Node?.role, Name: Node?.name ?? '', Description: Node?.description ?? ''};
    }
    if (Engine === 'webkit') {
      return {...await Page.Accessible(Selector), Description: Described};
    }
    // Only a name and a role that a screen reader has to say can be looked up.
    if (!Expected.Name) {
      return {...Expected, Description: Described};
    }
    const Found = await Page.$(`::-p-aria([name="${Expected.Name}"][role="${Expected.Role}"])`);
    const Same = await Found?.evaluate((Element, Selector) => Element.matches(Selector), Selector);
    return Same ? {...Expected, Description: Described} : {Role: `not ${Expected.Role}`,
      Name: `not ${Expected.Name}`, Description: Described};
  }

  test('every control, and the error box with the reason for a refusal', async () => {
    const {Page, Site} = Context;
    const Table = LayoutTable();
    await Open(Page, Site.Address);
    for (const Control of Table.Controls) {
      // A button is named by its caption, a label says its text, not a name.
      const Expected = {Role: Roles[Control.Kind], Name: Control.AccessibleName ||
          (Control.Kind === 'Button' ? Control.Caption : ''), Description: Control.ToolTip};
      assert.deepEqual(await Said(Page, `#${Control.Name}`, Expected), Expected, Control.Name);
    }
    await Refuse(Page);
    for (const [Selector, Expected] of [
      ['#ErrorBox', {Role: 'alertdialog', Name: 'Ardoisine',
        Description: "'1x' n'est pas une valeur entière correcte."}],
      ['#ErrorBox button', {Role: 'button', Name: 'OK', Description: ''}]]) {
      assert.deepEqual(await Said(Page, Selector, Expected), Expected, Selector);
    }
    // The stop sign is only a picture of what the box says: nothing to say.
    assert.equal(await Page.$eval('#ErrorBox svg', Sign => Sign.closest('[aria-hidden=true]') ===
        Sign), true);
    if (Chromium) {
      assert.equal(await Page.accessibility.snapshot({root: await Page.$('#ErrorBox svg')}),
          null);
    }
  });
});

// The look of every control in each state the window shows, against the table of looks, and a
// few of its pixels.
Group('Look', {}, Context => {
  test('at rest, focused by the keyboard, after a calculation, with the error box open',
      async () => {
    const {Page, Site} = Context;
    const Table = LayoutTable();
    await Open(Page, Site.Address);
    async function Check(What, Focused, Ring) {
      const Looks = await CheckLooks(Page, Table, {Focused, Ring, What});
      await CheckPixels(Page, Table, Looks, What);
    }
    await Check('at rest', 'Edit1');
    // An entry, « Calculer » and an arrow, each reached by Tab.
    for (const [Tabs, Focused] of [[2, 'Edit3'], [5, 'Button1'], [1, 'BitBtn1']]) {
      for (let Step = 0; Step < Tabs; ++Step) {
        await Page.keyboard.press('Tab');
      }
      // Firefox's automation never gives the page the window's focus: no ring shows there.
      await Check(`with the focus on ${Focused}`, Focused, !Firefox);
    }
    await Calculate(Page, ...Known);
    await Check('after a calculation', 'Button1');
    await Refuse(Page);
    await Check('with the error box open', 'ErrorBoxButton', !Firefox);
  });
});

Group('PhoneLayout', {Width: 320, Height: 560}, Context => {
  test('a narrow window with a fine pointer keeps the designed places', async () => {
    const {Page, Site} = Context;
    await Open(Page, Site.Address);
    const Shown = await Geometry(Page);
    CheckPlaces(Shown, LayoutTable());
    assert.equal(Shown.Viewport[2], 320, 'nothing to scroll across');
  });
});

// On phones, upright and on their side, and a tablet: the window drawn as large as fits with 8 CSS pixels
// around it, up to twice its designed size, each length the designed one times the scale, and
// still paged with a finger. Only Chromium emulates a phone's screen and its touch.
Group('TouchScreen', {}, Context => {
  const Phone = {skip: !Chromium && 'only Chromium emulates a phone'};
  // The last a tablet's, where the window stops at twice its size.
  const Phones = [[360, 740], [390, 844], [844, 390], [820, 1180]];
  const Scale = Page => Page.evaluate(() => parseFloat(
      getComputedStyle(document.getElementById('Form1')).getPropertyValue('--Scale')));

  async function OnPhone({Page, Site}, Width, Height) {
    await Page.setViewport({width: Width, height: Height, deviceScaleFactor: 3, isMobile: true,
      hasTouch: true});
    if (!Page.url().startsWith('http')) {
      await Open(Page, Site.Address);
    }
  }

  test('drawn at the scale that fits, fitted again as the phone turns', Phone, async () => {
    const {Page} = Context;
    const Table = LayoutTable();
    for (const [Width, Height] of Phones) {
      const Screen = `${Width}×${Height}`;
      await OnPhone(Context, Width, Height);
      const Fit = Math.min(2, (Width - 16) / Table.ClientWidth, (Height - 16) / Table.ClientHeight);
      await Until(async () => Math.abs(await Scale(Page) - Fit) < 1e-9);
      const Shown = await Geometry(Page);
      CheckPlaces(Shown, Table, Fit);
      const [Left, Top, Across, Down] = Shown.Form1;
      assert.ok(Left >= 8 && Top >= 8 && Left + Across <= Width - 8 && Top + Down <= Height - 8,
          `the window at ${Shown.Form1} on ${Screen}`);
      assert.equal(Shown.Viewport[2], Width, `nothing to scroll across on ${Screen}`);
      for (const Control of Table.Controls) {
        const Found = Shown[Control.Name];
        const What = `${Control.Name} on ${Screen}`;
        let Font = Control.FontPixels * Fit;
        if (Control.Name.startsWith('Edit')) {
          // Laid out at least at the size a tap does not zoom on, and scaled back.
          Font = Math.max(Font, 16);
          assert.ok(Math.abs(Found.Padding - 3 * Found.FontPixels / Control.FontPixels) < 0.01,
              What);
        } else {
          const Sized = Control.Name === 'Label2' ? 2 : 4;
          Found.Laid.slice(0, Sized).forEach((Laid, At) => assert.ok(
              Math.abs(Laid - Control.Place[At] * Fit) <= 1 / 64, `${What}: laid at ${Laid}`));
        }
        assert.ok(Math.abs(Found.FontPixels - Font) < 0.02, `${What}: ${Found.FontPixels} px`);
        if (Found.Glyph) {
          // Each glyph pixel a block of whole device pixels.
          assert.equal(Found.Glyph[1], Math.round(16 * Fit * 3), What);
          assert.ok(Math.abs(Found.Glyph[0] - 16 * Fit) <= 1 / 6, What);
        }
      }
    }
  });

  // No one sees a cursor under a finger: the search is not put off for a frame that paints it.
  test('a tap on « Calculer » searches at once', Phone, async () => {
    const {Page} = Context;
    await OnPhone(Context, 390, 844);
    await Type(Page, ...Known);
    await WatchFrames(Page);
    const {X, Y} = await Centre(Page, 'Button1');
    await Page.touchscreen.tap(X, Y);
    const Seen = await Until(() => Page.evaluate(() => Seen.includes('search') && Seen));
    assert.deepEqual(Seen.slice(Seen.indexOf('click') + 1, Seen.indexOf('search')), [],
        'no frame between the tap and the search');
    assert.equal(await Text(Page, 'Label3'), '1/11');
    assert.equal(await Waiting(Page), false);
  });

  test('a tap pages once, a finger held pages on', Phone, async () => {
    const {Page} = Context;
    await OnPhone(Context, 360, 740);
    await Calculate(Page, ...Many);
    for (const [Width, Height] of Phones) {
      await OnPhone(Context, Width, Height);
      await PressOn(Page, 'BitBtn2', 'Home');
      const {X, Y} = await Centre(Page, 'BitBtn2');
      await Page.touchscreen.tap(X, Y);
      assert.equal((await Counter(Page))[0], 2, `a tap pages once on ${Width}×${Height}`);
      await Page.touchscreen.touchStart(X, Y);
      await Sleep(1500);
      await Page.touchscreen.touchEnd();
      assert.ok((await Counter(Page))[0] > 10, `a finger held pages on ${Width}×${Height}`);
    }
  });

  test('the longest counter whole, at the largest designed size that fits', Phone, async () => {
    const {Page} = Context;
    await OnPhone(Context, 360, 740);
    await Calculate(Page, [-1, -1, -1, -1, -1, -1], 3);
    await PressOn(Page, 'BitBtn2', 'End');
    assert.equal(await Text(Page, 'Label3'), '175873/175873');
    const Fit = await Scale(Page);
    assert.ok(Fit > 1);
    const Overflow = () => Page.evaluate(() => {
      const Label = document.getElementById('Label3');
      return Label.scrollWidth - Label.clientWidth;
    });
    assert.ok(await Overflow() <= 0);
    const Font = await Page.evaluate(
        () => parseFloat(getComputedStyle(document.getElementById('Label3')).fontSize));
    const Designed = Math.round(Font / Fit);
    assert.ok(Math.abs(Font - Designed * Fit) < 0.01 && Designed < 16, `${Font} px`);
    await Page.evaluate(Pixels => document.getElementById('Label3').style.setProperty(
        '--FontPixels', `${Pixels}px`), Designed + 1);
    assert.ok(await Overflow() > 0, 'one size larger would not fit');
  });

  test("the look at a phone's scale, at rest, after a calculation, with the error box open",
      Phone, async () => {
    const {Page, Site} = Context;
    const Table = LayoutTable();
    await OnPhone(Context, 390, 844);
    await Open(Page, Site.Address);
    const Fit = await Scale(Page);
    assert.ok(Fit > 1);
    await CheckLooks(Page, Table, {Focused: 'Edit1', Scale: Fit, What: 'on a phone'});
    await Calculate(Page, ...Known);
    await CheckLooks(Page, Table, {Focused: 'Button1', Scale: Fit,
      What: 'after a calculation on a phone'});
    await Refuse(Page);
    await CheckLooks(Page, Table, {Focused: 'ErrorBoxButton', Scale: 1,
      What: 'with the error box open on a phone'});
  });

  // The keyboard open on a phone on its side leaves too little of the screen for the record
  // whole: the counter is shown whole, and the record's first steps below it.
  test('with the keyboard open, « Calculer » shows the counter and the record', Phone,
      async () => {
    const {Page, Site} = Context;
    const [Width, Height, Keyboard] = [740, 360, 200];
    await OnPhone(Context, Width, Height);
    await Open(Page, Site.Address);
    await Type(Page, ...Known);
    await Page.focus('#Edit7');
    await OnPhone(Context, Width, Height - Keyboard);
    await Page.keyboard.press('Tab');
    await Activate(Page, 'Enter');
    await Page.waitForFunction(() => document.getElementById('Label3').textContent === '1/11');
    const Shown = await Page.evaluate(() => ['Label3', 'Label1'].map(Name => {
      const Place = document.getElementById(Name).getBoundingClientRect();
      const Line = parseFloat(getComputedStyle(document.getElementById(Name)).fontSize) * 1.2;
      return [Place.top, Place.bottom, Line, visualViewport.height];
    }));
    const [[CounterTop, CounterBottom], [RecordTop, , Line, Seen]] = Shown;
    assert.ok(CounterTop >= 0 && CounterBottom <= Seen, `the counter at ${Shown[0]}`);
    assert.ok(RecordTop >= 0 && RecordTop + 2 * Line <= Seen, `the record at ${Shown[1]}`);
  });
});

Group('Copy', {}, Context => {
  test('the record selected and copied: one step per line', async () => {
    const {Page, Site} = Context;
    await Open(Page, Site.Address);
    await Calculate(Page, ...Known);
    const {X, Y} = await Centre(Page, 'Label1');
    await Page.mouse.click(X, Y, {count: 2});
    await Page.evaluate(() => {
      getSelection().selectAllChildren(document.getElementById('Label1'));
      document.addEventListener('copy', Event => {
        window.Copied = Event.clipboardData.getData('text/plain');
      });
    });
    if (Chromium) {
      await AllowClipboard(Context);
    }
    await Chord(Page, 'Control', 'c');
    // Only Chromium's automation reads the clipboard: elsewhere, what the copy puts on it.
    assert.equal(await Page.evaluate(Chromium => Chromium ? navigator.clipboard.readText() : Copied,
        Chromium), KnownRecord);
  });
});

Group('Offline', {}, Context => {
  test('opened once, the page opens styled and calculates with the server gone', async () => {
    const {Page} = Context;
    // WebKit's driver cannot clear the browser's cache: there the server has it keep nothing.
    const Site = Engine === 'webkit' ? await ServeSite(Options.Site, {Keep: false}) : Context.Site;
    await Open(Page, Site.Address);
    await Page.waitForFunction(() => !!navigator.serviceWorker?.controller, {timeout: 20000});
    if (Chromium) {
      const Session = await Page.createCDPSession();
      assert.deepEqual(await Session.send('Page.getInstallabilityErrors'),
          {installabilityErrors: []});
      await Session.send('Network.clearBrowserCache');
    } else {
      // Only Chromium tells what keeps a page from being installed: here, the manifest it names
      // is read (from here, the page's policy letting it fetch nothing).
      const Manifest = await Page.evaluate(() => document.querySelector('link[rel=manifest]').href);
      assert.equal((await (await fetch(Manifest)).json()).name, 'Ardoisine');
    }
    if (Engine === 'firefox') {
      await Page.setCacheEnabled(false);
    }
    Site.Stop();
    await Open(Page, Site.Address);
    CheckPlaces(await Geometry(Page), LayoutTable());
    assert.deepEqual(await Page.evaluate(() => [
      getComputedStyle(document.documentElement).backgroundColor,
      getComputedStyle(document.getElementById('Button1')).backgroundImage.split('(')[0]]),
    ['rgb(239, 239, 239)', 'linear-gradient']);
    assert.equal(await Calculate(Page, ...Known), '1/11');
  });

  test('once the worker runs, every file of the built site is kept', async () => {
    const {Page} = Context;
    // What the worker kept, read as it becomes active: before it controls the page, whose own
    // requests would then be kept too.
    const Folder = PreparedFolder(Options.Site, `window.KeptAtReady = navigator.serviceWorker?.ready
        .then(async () => Promise.all((await caches.keys()).map(async Name => [Name,
          (await (await caches.open(Name)).keys()).map(Request => new URL(Request.url).pathname)
              .sort()])));`);
    const Site = await ServeSite(Folder);
    try {
      await Open(Page, Site.Address);
      const [[Name, Kept], ...Others] = await Page.evaluate(() => KeptAtReady);
      assert.match(Name, /^ardoisine-/);
      assert.deepEqual(Others, []);
      // The worker itself the browser fetches afresh at each visit, never from a cache.
      const Built = readdirSync(Options.Site).filter(File => File !== 'sw.js');
      assert.deepEqual(Kept, ['/', ...Built.map(File => `/${File}`)].sort());
    } finally {
      Site.Stop();
    }
  });

  test('a new version put on the same server is what the page runs after one reload', async () => {
    const {Page} = Context;
    // Served as a plain host does, with dates from which a browser may keep the old files a while.
    const Folder = Copied(Options.Site);
    const Site = await ServeSite(Folder);
    try {
      await Open(Page, Site.Address);
      await Page.waitForFunction(() => !!navigator.serviceWorker?.controller, {timeout: 20000});
      const Kept = () => Page.evaluate(() => caches.keys());
      // Controlling the page, the worker has filled its cache.
      const [Old, ...Others] = await Kept();
      assert.match(Old, /^ardoisine-\d+\.\d+\.\d+$/);
      assert.deepEqual(Others, []);

      // Another program on the same host keeps a cache of its own.
      await Page.evaluate(async () => (await caches.open('calepin')).put('/calepin.txt',
          new Response('kept')));
      // The next version: its worker keeps its own cache, its page and style sheet are new.
      const Worker = join(Folder, 'sw.js');
      writeFileSync(Worker, readFileSync(Worker, 'utf8').replace(`'${Old}'`, "'ardoisine-next'"));
      const Index = join(Folder, 'index.html');
      writeFileSync(Index, readFileSync(Index, 'utf8').replace('<head>',
          '<head>\n<meta name="release" content="next">'));
      appendFileSync(join(Folder, 'ardoisine.css'), ':root { --Release: next; }\n');

      await Reopen(Page);
      assert.deepEqual(await Page.evaluate(() => [
        document.querySelector('meta[name=release]')?.content,
        getComputedStyle(document.documentElement).getPropertyValue('--Release').trim()]),
      ['next', 'next']);
      assert.equal(await Calculate(Page, ...Known), '1/11');
      // Once the new worker has taken over, it alone of this program's versions is kept, with
      // the new files, and another program's cache on the same host is left as it was.
      await Until(async () => !(await Kept()).includes(Old));
      assert.deepEqual((await Kept()).sort(), ['ardoisine-next', 'calepin']);
      assert.equal(await Page.evaluate(async () => (await caches.match('/calepin.txt'))?.text()),
          'kept');
      assert.deepEqual(await Page.evaluate(async () => Promise.all(['./', 'ardoisine.css'].map(
          async Name => (await (await caches.match(Name)).text()).includes('next')))),
      [true, true]);
    } finally {
      Site.Stop();
    }
  });
});

// What a browser or a phone reads to install the page: the page's description, theme colour and
// icons, and its manifest's; each served, a PNG of the size declared, the maskable one's drawing
// within the central circle that every shape cut from it keeps.
Group('Installable', {}, Context => {
  test('the page and its manifest name what is served, as declared', async () => {
    const {Page, Site} = Context;
    await Open(Page, Site.Address);
    const Head = await Page.evaluate(() => ({
      Description: document.querySelector('meta[name=description]')?.content,
      Theme: document.querySelector('meta[name=theme-color]')?.content,
      Links: Object.fromEntries([...document.querySelectorAll('link[href]')].map(Link =>
        [Link.rel, {src: Link.href, type: Link.type}]))}));
    const Served = async (Address, Type) => {
      const Response = await fetch(Address);
      assert.equal(Response.status, 200, Address);
      if (Type) {
        assert.equal(Response.headers.get('Content-Type'), Type, Address);
      }
      return Buffer.from(await Response.arrayBuffer());
    };
    const Manifest = JSON.parse(await Served(Head.Links.manifest.src));
    assert.ok(Head.Description?.length > 20, `the description: ${Head.Description}`);
    assert.deepEqual([Head.Description, Head.Theme], [Manifest.description, Manifest.theme_color]);
    assert.ok(Head.Links['apple-touch-icon'], 'an apple-touch-icon');
    // iOS takes its icon 180 pixels square, opaque: it fills what is transparent in black.
    const Icons = [{...Head.Links.icon, sizes: 'any'},
      {...Head.Links['apple-touch-icon'], type: 'image/png', sizes: '180x180', Opaque: true},
      ...Manifest.icons.map(Icon => ({...Icon, src: new URL(Icon.src, Head.Links.manifest.src)
          .href}))];
    const Purposes = Manifest.icons.map(Icon => `${Icon.purpose} ${Icon.sizes}`).sort();
    assert.deepEqual(Purposes, ['any 192x192', 'any 512x512', 'any any', 'maskable 512x512']);
    const Background = Manifest.background_color.match(/\w\w/g).map(Hex => parseInt(Hex, 16));
    for (const Icon of Icons) {
      const Bytes = await Served(Icon.src, Icon.type);
      if (Icon.type !== 'image/png') {
        assert.match(Bytes.toString('utf8'), /<svg[^>]* xmlns="http:\/\/www.w3.org\/2000\/svg"/,
            Icon.src);
        continue;
      }
      const Picture = DecodePng(Bytes);
      assert.equal(`${Picture.Width}x${Picture.Height}`, Icon.sizes, Icon.src);
      const Radius = 0.4 * Picture.Width;
      const Centre = (Picture.Width - 1) / 2;
      let Drawn = 0;
      for (let Y = 0; Y < Picture.Height; ++Y) {
        for (let X = 0; X < Picture.Width; ++X) {
          const Pixel = Picture.At(X, Y);
          if (Icon.Opaque || Icon.purpose === 'maskable') {
            assert.equal(Pixel[3], 255, `${Icon.src} opaque at ${X}, ${Y}`);
          }
          if (Icon.purpose === 'maskable' && Pixel.slice(0, 3).join() !== Background.join()) {
            ++Drawn;
            assert.ok(Math.hypot(X - Centre, Y - Centre) <= Radius,
                `${Icon.src} drawn at ${X}, ${Y}, out of the safe circle`);
          }
        }
      }
      assert.ok(Icon.purpose !== 'maskable' || Drawn > Picture.Width * Picture.Height / 10,
          `a drawing in ${Icon.src}`);
    }
  });
});

// Watches the page from its first line: what it registers and what it logs.
const Watcher = `window.Registered = []; window.Logged = [];
if (window.ServiceWorkerContainer) {
  const Register = ServiceWorkerContainer.prototype.register;
  ServiceWorkerContainer.prototype.register = function(...Arguments) {
    Registered.push(String(Arguments[0]));
    return Register.apply(this, Arguments);
  };
}
const LogError = console.error;
console.error = (...Arguments) => { Logged.push(Arguments.join(' ')); LogError(...Arguments); };
addEventListener('error', Event => Logged.push(String(Event.message)));
addEventListener('unhandledrejection', Event => Logged.push(String(Event.reason)));`;

Group('Disk', {Served: false}, Context => {
  test('opened from disk: it calculates, registers nothing and logs no error', async () => {
    const {Page} = Context;
    const Logged = [];
    Page.on('console', Message => Message.type() === 'error' && Logged.push(Message.text()));
    Page.on('pageerror', Error => Logged.push(Error.message));
    if (Chromium) {
      // The browser's own log: a manifest refused, a file not found.
      const Session = await Page.createCDPSession();
      Session.on('Log.entryAdded', ({entry}) => entry.level === 'error' && Logged.push(entry.text));
      await Session.send('Log.enable');
    }
    await Open(Page, Prepared(Options.Site, Watcher));
    assert.equal(await Focused(Page), 'Edit1');
    assert.equal(await Calculate(Page, ...Known), '1/11');
    const Seen = await Page.evaluate(async () => ({Registered, Logged,
      Registrations: navigator.serviceWorker ?
        (await navigator.serviceWorker.getRegistrations().catch(() => [])).length : 0}));
    assert.deepEqual(Seen.Registered, [], 'no worker registered');
    assert.equal(Seen.Registrations, 0);
    assert.deepEqual([...Seen.Logged, ...Logged], [], 'no error logged');
  });
});

Group('Failures', {Served: false}, Context => {
  // Four numbers, which the scarce page has room to search.
  const FourNumbers = [[1, 2, 3, 4, 0, 0], 10];
  test('memory running out in a search', async () => {
    const {Page} = Context;
    await Open(Page, OnDisk(Options.ScarceSite));
    assert.equal(await Calculate(Page, ...FourNumbers), '1/42');
    await Type(Page, [-1, -1, -1, -1, -1, -1], 3);
    await Activate(Page, 'Enter');
    await Page.waitForFunction(() => document.getElementById('ErrorBox')?.open, {timeout: 60000});
    assert.equal(await Text(Page, 'ErrorBoxMessage'),
        "Mémoire insuffisante : l'opération est abandonnée.");
    await Activate(Page, 'Enter');
    // The window as it opened, and calculating again.
    assert.deepEqual([await Text(Page, 'Label1'), await Text(Page, 'Label3')], ['', '']);
    assert.equal(await Calculate(Page, ...FourNumbers), '1/42');
  });
});

Group('NoWebAssembly', {Served: false}, Context => {
  // A browser that cannot run the module says why in one line, not with a blank page; an engine
  // without the vector instructions or the exceptions the module uses refuses to compile it.
  for (const [Name, Without] of [['no WebAssembly', 'delete globalThis.WebAssembly'],
    ['an older WebAssembly', "WebAssembly.instantiate = WebAssembly.instantiateStreaming = " +
        "() => Promise.reject(new WebAssembly.CompileError('unknown opcode'))"]]) {
    test(Name, async () => {
      const {Page} = Context;
      // The line waits a moment, for the window that may yet come.
      const AtFirst = `addEventListener('DOMContentLoaded', () => { window.AtFirst =
          getComputedStyle(document.getElementById('Absence')).visibility; });`;
      await Page.goto(Prepared(Options.Site, `${Without}; ${AtFirst}`), {waitUntil: 'load'});
      await Page.waitForFunction(() => {
        const Said = document.getElementById('Absence');
        return getComputedStyle(Said).visibility === 'visible' &&
            Said.getBoundingClientRect().height > 0;
      });
      assert.deepEqual(await Page.evaluate(() => [document.getElementById('Absence').textContent,
        !!document.getElementById('Form1'), AtFirst]),
      ['Ardoisine a besoin de JavaScript et de WebAssembly, que ce navigateur n’offre pas.',
        false, 'hidden']);
    });
  }
});
