// The WebKit adapter held to what the page's tests expect of puppeteer's Page, on a small page
// of its own that records what reaches it; and its processes, which must end however a test
// does. Runs under with-display.sh.
import assert from 'node:assert/strict';
import {spawn} from 'node:child_process';
import {once} from 'node:events';
import {existsSync, readdirSync, readFileSync} from 'node:fs';
import {createServer} from 'node:http';
import {after, before, describe, test} from 'node:test';
import {setTimeout as Sleep} from 'node:timers/promises';
import {LaunchWebKit} from './webkit.mjs';

const Fixture = `<!doctype html><title>Fixture</title>
<input id=A><input id=B><input id=C><button id=Press>Press</button>
<p id=Words>first second third</p>
<script>
  window.Seen = [];
  for (const Type of ['keydown', 'click', 'dblclick']) {
    document.addEventListener(Type, Event => {
      Seen.push({Type, Key: Event.key, Target: Event.target.id});
    }, true);
  }
</script>`;

// The processes of a group that have not ended: the driver's group holds MiniBrowser and
// WebKit's own processes. An ended one may linger unreaped, as a zombie, for a while.
function Alive(Group) {
  return readdirSync('/proc').filter(Name => /^\d+$/.test(Name)).filter(Pid => {
    try {
      const Fields = readFileSync(`/proc/${Pid}/stat`, 'utf8').split(') ')[1].split(' ');
      return Fields[0] !== 'Z' && Number(Fields[2]) === Group;
    } catch {
      return false;  // ended while being read
    }
  });
}

// Waits for a browser's processes to end, and checks its settings went with them.
async function Ended({pid, Config}) {
  for (let Tries = 0; Tries < 100 && Alive(pid).length > 0; Tries++) {
    await Sleep(100);
  }
  assert.deepEqual(Alive(pid), []);
  assert.equal(existsSync(Config), false);
}

describe('the page through the adapter', () => {
  let Server, Url, Browser, Page;
  const Logged = [], Errors = [];

  before(async () => {
    Server = createServer((Request, Response) => {
      Response.setHeader('Content-Type', 'text/html');
      Response.end(Fixture);
    });
    await new Promise(Resolve => Server.listen(0, '127.0.0.1', Resolve));
    Url = `http://127.0.0.1:${Server.address().port}/`;
    Browser = await LaunchWebKit({Width: 400, Height: 300});
    Page = (await Browser.pages())[0];
    Page.on('console', Message => Logged.push([Message.type(), Message.text()]));
    Page.on('pageerror', Error => Errors.push([Error.name, Error.message]));
    await Page.goto(Url);
  });

  after(async () => {
    await Browser?.close();
    Server?.close();
  });

  const Seen = () => Page.evaluate(() => Seen.splice(0));

  test('each key name reaches the page as the key puppeteer means', async () => {
    await Page.focus('#A');
    await Seen();
    const Names = [' ', 'Space', 'Enter', 'Escape', 'Home', 'End', 'Delete', 'Backspace',
      'ArrowLeft', 'ArrowRight', 'a', 'Tab'];
    for (const Name of Names) {
      await Page.keyboard.press(Name);
    }
    const Keys = (await Seen()).map(Event => Event.Key);
    assert.deepEqual(Keys, [' ', ' ', ...Names.slice(2)]);
  });

  test('a key held down stays down from one call to the next', async () => {
    await Page.focus('#C');
    await Page.keyboard.down('Shift');
    await Page.keyboard.press('Tab');
    await Page.keyboard.press('a');
    await Page.keyboard.up('Shift');
    await Page.keyboard.type('b c');
    assert.deepEqual(await Page.evaluate(() => [document.activeElement.id, B.value]),
        ['B', 'Ab c']);
    await Page.keyboard.down('Control');
    await Page.keyboard.press('a');
    await Page.keyboard.up('Control');
    await Page.keyboard.press('Backspace');
    assert.equal(await Page.$eval('#B', Entry => Entry.value), '');
  });

  test('the mouse clicks on the element, and twice in one go as a double click', async () => {
    await Seen();
    await Page.click('#Press');
    assert.deepEqual(await Seen(), [{Type: 'click', Target: 'Press'}]);
    const [X, Y] = await Page.$eval('#Words', Words => {
      const Box = Words.getBoundingClientRect();
      return [Box.left + 5, Box.top + Box.height / 2];
    });
    await Page.mouse.click(X, Y, {count: 2});
    assert.deepEqual((await Seen()).map(Event => Event.Type), ['click', 'click', 'dblclick']);
    assert.equal(await Page.evaluate(() => getSelection().toString()), 'first');
  });

  test('evaluate calls a function or runs a script, and awaits a promise', async () => {
    const Cases = [
      [[(A, B) => [A, B.Name], 1, {Name: 'x'}], [1, 'x']],
      [[async X => new Promise(Resolve => setTimeout(() => Resolve(X * 2), 50)), 21], 42],
      [[() => undefined], undefined],
    ];
    for (const [Arguments, Expected] of Cases) {
      assert.deepEqual(await Page.evaluate(...Arguments), Expected);
    }
    // A script, a library put in the page, answers nothing and keeps what it declares: what it
    // leaves on window stays there.
    assert.equal(await Page.evaluate('var Five = 5; window.Ten = Five * 2;'), undefined);
    assert.deepEqual(await Page.evaluate(() => [window.Ten, typeof Five]), [10, 'undefined']);
  });

  test('evaluate fails with the page\'s own exception', async () => {
    await assert.rejects(Page.evaluate(() => null.Name), {name: 'TypeError'});
    await assert.rejects(Page.evaluate(() => Promise.reject(new RangeError('far'))),
        {name: 'RangeError', message: 'far'});
    await assert.rejects(Page.$eval('#Nowhere', Element => Element), /#Nowhere/);
  });

  test('waitForFunction waits for a truthy value, through a reload, or times out', async () => {
    await Page.evaluate(() => setTimeout(() => window.Later = 'here', 300));
    assert.equal(await (await Page.waitForFunction(() => window.Later)).jsonValue(), 'here');
    await Page.evaluate(() => {
      window.Old = true;
      setTimeout(() => location.reload(), 100);
    });
    await Page.waitForFunction(() => !window.Old && document.readyState === 'complete',
        {timeout: 10000});
    await assert.rejects(Page.waitForFunction(() => false, {timeout: 300, polling: 50}),
        {name: 'TimeoutError', message: /300ms/});
    Page.setDefaultTimeout(200);
    await assert.rejects(Page.waitForFunction(() => false), {name: 'TimeoutError', message: /200ms/});
    Page.setDefaultTimeout(30000);
  });

  test('an evaluation that its page leaves fails at once', async () => {
    await assert.rejects(Page.evaluate(() => {
      window.Old = true;
      setTimeout(() => location.reload(), 100);
      return new Promise(() => {});
    }), /navigation/);
    await Page.waitForFunction(() => !window.Old && document.readyState === 'complete');
  });

  test('console messages and errors thrown in the page reach the listeners', async () => {
    await Page.evaluate(() => {
      console.log('one', 2, {Three: 3});
      console.error('wrong');
      setTimeout(() => {
        throw new Error('later');
      });
      Promise.reject(new TypeError('refused'));
    });
    await Page.evaluate(() => new Promise(Resolve => setTimeout(Resolve, 100)));
    assert.deepEqual(Logged.splice(0), [['log', 'one 2 {"Three":3}'], ['error', 'wrong']]);
    assert.deepEqual(Errors.splice(0), [['Error', 'later'], ['TypeError', 'refused']]);
  });

  test('the viewport, and its screenshot, take the size asked for', async () => {
    for (const [width, height] of [[320, 480], [400, 300], [800, 600]]) {
      await Page.setViewport({width, height});
      assert.deepEqual(await Page.evaluate(() => [innerWidth, innerHeight]), [width, height]);
      const Image = await Page.screenshot();
      assert.deepEqual([Image.readUInt32BE(16), Image.readUInt32BE(20)], [width, height]);
    }
  });
});

describe('the adapter\'s processes', () => {
  test('close ends the driver, MiniBrowser and WebKit\'s processes', async () => {
    const Browser = await LaunchWebKit();
    const {pid, Config} = Browser.Child;
    assert.ok(Alive(pid).length >= 3);
    await Browser.close();
    await Ended({pid, Config});
  });

  test('a test killed outright leaves none of them behind', async () => {
    const Test = spawn(process.execPath, ['--input-type=module', '-e', `
      import {LaunchWebKit} from ${JSON.stringify(new URL('webkit.mjs', import.meta.url).href)};
      const Browser = await LaunchWebKit();
      console.log(JSON.stringify({pid: Browser.Child.pid, Config: Browser.Child.Config}));
      setInterval(() => {}, 1000);`], {stdio: ['ignore', 'pipe', 'inherit']});
    const [Line] = await once(Test.stdout, 'data');
    const Child = JSON.parse(Line);
    assert.ok(Alive(Child.pid).length >= 3);
    Test.kill('SIGKILL');
    await Ended(Child);
  });

  test('without a display, launching says where to get one', async () => {
    const Display = process.env.DISPLAY;
    delete process.env.DISPLAY;
    try {
      await assert.rejects(LaunchWebKit(), /with-display\.sh/);
    } finally {
      process.env.DISPLAY = Display;
    }
  });
});
