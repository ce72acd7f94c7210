// The page's two pictures for the README, taken by scripts/screenshots.sh: on a desktop, the
// window with a margin of page around it, and on a phone, whose whole screen shows the window
// drawn as large as fits. Both after the same calculation, typed as the page's tests type it.
// Usage: node scripts/screenshots.mjs --site SITE --chromium BROWSER --node-modules MODULES FOLDER
import {join} from 'node:path';
import {Calculate, Launch, Open, ServeSite, Options} from '../web/tests/page_tools.mjs';

// The folder the pictures go to, last on the command line.
const Folder = process.argv.at(-1);

// The designed client area, 307 × 356, with 20 pixels around it; the phone's screen is a
// common one, at twice its CSS pixels, which is sharp and keeps the file small.
const Shots = [
  {Name: 'web-desktop', Viewport: {width: 347, height: 396, deviceScaleFactor: 1}},
  {Name: 'web-phone', Viewport: {width: 390, height: 844, deviceScaleFactor: 2, isMobile: true,
    hasTouch: true}},
];

const Site = await ServeSite(Options.Site);
const Browser = await Launch(Shots[0].Viewport.width, Shots[0].Viewport.height);
try {
  for (const {Name, Viewport} of Shots) {
    const Page = await Browser.newPage();
    await Page.setViewport(Viewport);
    await Open(Page, Site.Address);
    await Calculate(Page, [1, 2, 3, 4, 5, 6], 21);
    await Page.screenshot({path: join(Folder, `${Name}.png`)});
    await Page.close();
  }
} finally {
  await Browser.close();
  Site.Stop();
}
