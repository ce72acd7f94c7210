"""The page in headless Chromium, driven as a person would through WebDriver.

Each group of cases is a class, run by ctest as one test, in a browser of its own with a fresh
profile. The site is served on 127.0.0.1 on a port that the system picks, so that runs side by
side never meet.
"""

import argparse
import functools
import http.server
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

OPTIONS = None  # the command line's, read in main()
SelectAll = (Keys.CONTROL, "a")


def LayoutTable():
    """The layout table, printed by the program built from it."""
    Printed = subprocess.run(OPTIONS.layout, check=True, capture_output=True, text=True).stdout
    return json.loads(Printed)


class TQuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *Arguments):
        pass


class TSite:
    """The built site on a local server, in a thread of this process."""

    def __init__(self, Folder):
        Handler = functools.partial(TQuietHandler, directory=Folder)
        self.Server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.Address = "http://127.0.0.1:%d/" % self.Server.server_address[1]
        threading.Thread(target=self.Server.serve_forever, daemon=True).start()

    def Stop(self):
        self.Server.shutdown()
        self.Server.server_close()


class TPageCase(unittest.TestCase):
    """A browser with a fresh profile, and the page opened from the server."""

    Width, Height = 400, 420
    OpenFromServer = True
    BrowserArguments = ()
    # A phone's screen: a finger for pointer, three device pixels to a CSS pixel.
    Phone = False

    def setUp(self):
        self.Profile = tempfile.mkdtemp(prefix="ardoisine-page-")
        self.addCleanup(shutil.rmtree, self.Profile, ignore_errors=True)
        Options = webdriver.ChromeOptions()
        Options.binary_location = OPTIONS.chromium
        for Argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
                         "--disable-background-networking", "--disable-component-update",
                         "--disable-sync", "--user-data-dir=" + self.Profile,
                         "--window-size=%d,%d" % (self.Width, self.Height)) + self.BrowserArguments:
            Options.add_argument(Argument)
        self.Browser = webdriver.Chrome(service=Service(OPTIONS.chromedriver), options=Options)
        self.addCleanup(self.Browser.quit)
        if self.Phone:
            self.Browser.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                         {"enabled": True, "maxTouchPoints": 5})
        self.Emulate(self.Width, self.Height)
        if self.OpenFromServer:
            self.Site = TSite(OPTIONS.site)
            self.addCleanup(self.Site.Stop)
            self.Open(self.Site.Address)

    def Emulate(self, Width, Height):
        self.Browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": Width, "height": Height, "deviceScaleFactor": 3 if self.Phone else 1,
            "mobile": self.Phone})

    def Open(self, Address):
        self.Browser.get(Address)
        # The module compiles after the page has loaded, and the window is made after that.
        self.Until(lambda: self.Script(
            "const Form = document.getElementById('Form1'); return Form !== null && !Form.hidden"))

    def Until(self, Condition, Seconds=30):
        return WebDriverWait(self.Browser, Seconds).until(lambda Browser: Condition())

    def Script(self, Source, *Arguments):
        return self.Browser.execute_script(Source, *Arguments)

    def Control(self, Name):
        return self.Browser.find_element(By.ID, Name)

    def Text(self, Name):
        return self.Script("return document.getElementById(arguments[0]).textContent", Name)

    def Focused(self):
        return self.Script("return document.activeElement.id")

    def Selection(self):
        return self.Script("var Entry = document.activeElement;"
                           "return [Entry.selectionStart, Entry.selectionEnd]")

    def Keys(self, *Presses):
        """Presses keys one after the other; a pair is a modifier held over a key."""
        Actions = ActionChains(self.Browser)
        for Press in Presses:
            if isinstance(Press, tuple):
                Actions.key_down(Press[0]).send_keys(Press[1]).key_up(Press[0])
            else:
                Actions.send_keys(Press)
        Actions.perform()

    def Type(self, Entries, Target):
        """Types the six numbers and the target from the first entry, Tab between them."""
        self.Control("Edit1").click()
        self.Keys(SelectAll)
        for Text in Entries + [Target]:
            self.Keys(SelectAll, str(Text), Keys.TAB)

    def Calculate(self, Entries, Target):
        self.Type(Entries, Target)
        self.assertEqual(self.Focused(), "Button1")
        Before = self.Text("Label3")
        self.Keys(Keys.ENTER)
        self.Until(lambda: self.Text("Label3") != Before
                   and not self.Script("return document.documentElement.className"))
        return self.Text("Label3")

    def Counter(self):
        return [int(Part) for Part in self.Text("Label3").split("/")]


class Keyboard(TPageCase):
    """Typing a calculation, Tab and Enter, and what an entry takes."""

    def test_calculation_typed(self):
        # The first entry has the focus as the page opens, its 0 selected: typing replaces it.
        self.assertEqual(self.Focused(), "Edit1")
        self.assertEqual(self.Selection(), [0, 1])
        for Text in ["100", "75", "50", "25", "6", "3"]:
            self.Keys(Text, Keys.TAB)
        self.Keys("952", Keys.ENTER)
        time.sleep(0.2)
        self.assertEqual(self.Text("Label3"), "", "Enter in an entry calculates nothing")
        self.Keys(Keys.TAB)
        self.assertEqual(self.Focused(), "Button1")
        self.Keys(Keys.ENTER)
        self.Until(lambda: self.Text("Label3") == "1/11")
        self.assertEqual(self.Text("Label1"),
                         "100+6=106\n106*75=7950\n7950*3=23850\n23850-50=23800\n23800/25=952\n")
        # Space presses a focused button too: the same calculation again.
        self.Control("BitBtn2").click()
        self.Until(lambda: self.Text("Label3") == "2/11")
        self.Control("Button1").send_keys(Keys.SPACE)
        self.Until(lambda: self.Text("Label3") == "1/11")

    def test_tab_order(self):
        Table = sorted((Control for Control in LayoutTable()["Controls"] if Control["TabOrder"] >= 0),
                       key=lambda Control: Control["TabOrder"])
        Visited = [self.Focused()]
        for _ in Table[1:]:
            self.Keys(Keys.TAB)
            Visited.append(self.Focused())
        self.assertEqual(Visited, [Control["Name"] for Control in Table])
        self.Keys((Keys.SHIFT, Keys.TAB))
        self.assertEqual(self.Focused(), Table[-2]["Name"])

    def test_three_characters(self):
        self.Browser.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.Site.Address.rstrip("/"),
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        # (typed or pasted, entry's text after)
        Cases = [
            (["1234"], "123"),
            (["-", "99", "9"], "-99"),
            ("98765", "987"),
            ("1\u00002", "12"),
            ("12\U0001F600", "12"),
            ("1\U0001F600", "1\U0001F600"),
        ]
        Entry = self.Control("Edit2")
        for Given, Kept in Cases:
            with self.subTest(Given=Given):
                Entry.click()
                self.Keys(SelectAll, Keys.DELETE)
                if isinstance(Given, list):
                    self.Keys(*Given)
                else:
                    self.Browser.execute_async_script(
                        "navigator.clipboard.writeText(arguments[0]).then(arguments[1])", Given)
                    self.Keys((Keys.CONTROL, "v"))
                self.assertEqual(Entry.get_property("value"), Kept)


class Paging(TPageCase):
    """Both ends with Home and End, and arrows held down."""

    def Touch(self, Control, Kind):
        Centre = self.Script("var Place = arguments[0].getBoundingClientRect();"
                             "return [Place.x + Place.width / 2, Place.y + Place.height / 2]",
                             Control)
        Points = [] if Kind == "touchEnd" else [{"x": Centre[0], "y": Centre[1]}]
        self.Browser.execute_cdp_cmd("Input.dispatchTouchEvent",
                                     {"type": Kind, "touchPoints": Points})

    def test_paging(self):
        Count = int(self.Calculate([1, 2, 3, 4, 5, 6], 21).split("/")[1])
        self.assertGreater(Count, 200)
        Right, Left = self.Control("BitBtn2"), self.Control("BitBtn1")
        Right.send_keys(Keys.END)
        self.assertEqual(self.Counter(), [Count, Count])
        Last = self.Text("Label1")
        Right.send_keys(Keys.SPACE)
        self.assertEqual(self.Counter(), [Count, Count], "no page past the last")
        Left.send_keys(Keys.HOME)
        self.assertEqual(self.Counter(), [1, Count])
        Left.send_keys(Keys.SPACE)
        self.assertEqual(self.Counter(), [1, Count], "no page before the first")
        Left.send_keys(Keys.END)
        self.assertEqual(self.Text("Label1"), Last)
        Right.send_keys(Keys.HOME)

        # A short press pages once, with the key or the mouse.
        Right.send_keys(Keys.ENTER)
        self.assertEqual(self.Counter(), [2, Count])
        Right.click()
        self.assertEqual(self.Counter(), [3, Count])

        # Held, an arrow pages on by itself after a pause.
        for Hold, Release in [
                (lambda: ActionChains(self.Browser).key_down(Keys.SPACE).perform(),
                 lambda: ActionChains(self.Browser).key_up(Keys.SPACE).perform()),
                (lambda: ActionChains(self.Browser).key_down(Keys.ENTER).perform(),
                 lambda: ActionChains(self.Browser).key_up(Keys.ENTER).perform()),
                (lambda: ActionChains(self.Browser).click_and_hold(Right).perform(),
                 lambda: ActionChains(self.Browser).release(Right).perform()),
                (lambda: self.Touch(Right, "touchStart"), lambda: self.Touch(Right, "touchEnd"))]:
            Right.send_keys(Keys.HOME)
            Hold()
            time.sleep(0.5)
            self.assertEqual(self.Counter()[0], 1, "not yet repeating")
            time.sleep(1)
            Release()
            self.assertGreater(self.Counter()[0], 8)
            Reached = self.Counter()[0]
            time.sleep(0.3)
            self.assertEqual(self.Counter()[0], Reached, "stopped when let go")

        # Held at the first record, the left arrow stays there.
        Left.send_keys(Keys.HOME)
        ActionChains(self.Browser).click_and_hold(Left).pause(1.3).release(Left).perform()
        self.assertEqual(self.Counter(), [1, Count])


class Refusal(TPageCase):
    """A refused entry: the box, its text, what stays on show, the entry selected after."""

    def BoxOpen(self):
        return self.Script("var Box = document.getElementById('ErrorBox'); return !!Box && Box.open")

    def test_refused_entry(self):
        self.Calculate([1, 2, 3, 4, 5, 6], 21)
        self.Control("BitBtn2").click()
        Counter, Record = self.Text("Label3"), self.Text("Label1")
        self.Type([1, 2, "1x", 4, 5, 6], 21)
        self.Keys(Keys.ENTER)
        self.Until(self.BoxOpen)
        self.assertTrue(self.Script("return document.getElementById('ErrorBox').matches(':modal')"))
        self.assertEqual(self.Text("ErrorBoxTitle"), "Ardoisine")
        self.assertEqual(self.Text("ErrorBoxMessage"),
                         "'1x' n'est pas une valeur entière correcte.")
        self.assertTrue(self.Control("ErrorBox").find_element(By.TAG_NAME, "svg").is_displayed())
        self.assertEqual(self.Script("return document.activeElement.textContent"), "OK")
        self.assertEqual((self.Text("Label3"), self.Text("Label1")), (Counter, Record))
        # The box's close event, which selects the entry, comes a moment after it has closed.
        self.Keys(Keys.ESCAPE)
        self.Until(lambda: not self.BoxOpen() and self.Focused() == "Edit3")
        self.assertEqual(self.Selection(), [0, 2])
        # The last calculation still pages.
        self.Control("BitBtn2").click()
        self.assertEqual(self.Counter()[0], 3)

        # Closed with OK, by Enter, the same; a text that looks like markup is quoted as typed.
        self.Control("Edit3").click()
        self.Keys(SelectAll, "<b>", Keys.TAB, Keys.TAB, Keys.TAB, Keys.TAB,
                  Keys.TAB, Keys.ENTER)
        self.Until(self.BoxOpen)
        self.assertEqual(self.Text("ErrorBoxMessage"),
                         "'<b>' n'est pas une valeur entière correcte.")
        self.Keys(Keys.ENTER)
        self.Until(lambda: not self.BoxOpen() and self.Focused() == "Edit3")
        self.assertEqual(self.Selection(), [0, 3])


class Layout(TPageCase):
    """Each control's place, size, font and colours, from the page's own geometry."""

    def Geometry(self):
        return self.Script("""
            var Form = document.getElementById('Form1').getBoundingClientRect();
            var Found = {Form1: [Form.left, Form.top, Form.width, Form.height],
                         Viewport: [innerWidth, innerHeight, document.documentElement.scrollWidth]};
            for (var Control of document.getElementById('Form1').children) {
              var Place = Control.getBoundingClientRect();
              var Style = getComputedStyle(Control);
              Found[Control.id] = {
                Place: [Place.left - Form.left, Place.top - Form.top, Place.width, Place.height],
                FontPixels: parseFloat(Style.fontSize), Bold: Style.fontWeight >= 700,
                TextColour: Style.color, Background: Style.backgroundColor,
                MaxLength: Control.maxLength || 0, Name: Control.getAttribute('aria-label') || '',
                ToolTip: Control.title, Live: Control.getAttribute('aria-live'),
                Text: Control.tagName == 'INPUT' ? Control.value : Control.textContent};
            }
            return Found;""")

    def test_places_against_table(self):
        Table = LayoutTable()
        Page = self.Geometry()
        Left, Top, Width, Height = Page["Form1"]
        self.assertEqual([Width, Height], [Table["ClientWidth"], Table["ClientHeight"]])
        # Centred in the browser's window.
        self.assertEqual([Left, Top], [(self.Width - Width) // 2, (self.Height - Height) // 2])
        self.assertEqual(self.Browser.title, Table["Title"])
        self.assertEqual(self.Script("return document.documentElement.lang"), "fr")
        Rgb = lambda Colour: "rgb(%d, %d, %d)" % tuple(Colour)
        for Control in Table["Controls"]:
            with self.subTest(Control=Control["Name"]):
                Shown = Page[Control["Name"]]
                if Control["Name"] == "Label2":
                    # It sizes itself to its caption, from its designed corner.
                    self.assertEqual(Shown["Place"][:2], Control["Place"][:2])
                else:
                    self.assertEqual(Shown["Place"], Control["Place"])
                self.assertEqual(Shown["FontPixels"], Control["FontPixels"])
                self.assertEqual(Shown["Bold"], Control["Bold"])
                if Control["TextColour"]:
                    self.assertEqual(Shown["TextColour"], Rgb(Control["TextColour"]))
                if Control["Background"]:
                    self.assertEqual(Shown["Background"], Rgb(Control["Background"]))
                self.assertEqual(Shown["MaxLength"], Control["MaxLength"])
                self.assertEqual(Shown["Text"], Control["Caption"])
                self.assertEqual(Shown["Name"], Control["AccessibleName"])
                self.assertEqual(Shown["ToolTip"], Control["ToolTip"])
        # The record and the counter are said as they change.
        self.assertEqual([Page["Label1"]["Live"], Page["Label3"]["Live"]], ["polite", "polite"])

    def test_arrow_pixels(self):
        # Each arrow's pixels as drawn, against the glyph rows the window passed: '.' clear.
        Drawn = self.Script("""
            return ['BitBtn1', 'BitBtn2'].map(function(Name) {
              var Canvas = document.querySelector('#' + Name + ' canvas');
              var Data = Canvas.getContext('2d').getImageData(0, 0, 16, 16).data;
              var Rows = '';
              for (var At = 0; At < Data.length; At += 4) {
                var Pixel = Array.from(Data.slice(At, At + 4)).join(',');
                Rows += {'0,0,0,0': '.', '0,0,0,255': '#', '255,0,0,255': 'r'}[Pixel] || '?';
              }
              return [Rows, getComputedStyle(Canvas).imageRendering,
                      Canvas.getBoundingClientRect().width];
            });""")
        for Rows, Rendering, Width in Drawn:
            self.assertNotIn("?", Rows)
            self.assertEqual(Rows.count("r") > 20, True)
            self.assertEqual((Rendering, Width), ("pixelated", 16))
        self.assertNotEqual(Drawn[0][0], Drawn[1][0])

    def test_counter_whole(self):
        # The longest counter the entries allow is shown whole, in a smaller font only if need be.
        Counter = self.Calculate([-1] * 6, 3)
        self.assertEqual(Counter, "1/175873")
        self.Control("BitBtn2").send_keys(Keys.END)
        self.assertEqual(self.Text("Label3"), "175873/175873")
        Fits = self.Script("var Label = document.getElementById('Label3');"
                           "return [Label.scrollWidth <= Label.clientWidth,"
                           "        parseFloat(getComputedStyle(Label).fontSize)]")
        self.assertTrue(Fits[0])
        self.assertLess(Fits[1], 16)
        self.Control("BitBtn2").send_keys(Keys.HOME)
        self.assertEqual(self.Script(
            "return getComputedStyle(document.getElementById('Label3')).fontSize"), "16px")


class PhoneLayout(Layout):
    """On a phone 320 CSS pixels wide."""

    Width, Height = 320, 560

    def test_places_against_table(self):
        super().test_places_against_table()
        self.assertEqual(self.Geometry()["Viewport"][2], self.Width, "nothing to scroll across")

    test_arrow_pixels = None
    test_counter_whole = None


class TouchScreen(TPageCase):
    """On phones, upright and on their side: the window drawn as large as fits, each length the
    designed one times the scale, as the browser and its audits read it."""

    Phone = True
    Width, Height = 360, 740

    def Scale(self):
        return float(self.Script(
            "return getComputedStyle(document.getElementById('Form1')).getPropertyValue('--Scale')"))

    def Drawn(self):
        return self.Script("""
            var Form = document.getElementById('Form1').getBoundingClientRect();
            var Found = {};
            for (var Control of document.getElementById('Form1').children) {
              var Place = Control.getBoundingClientRect();
              var Style = getComputedStyle(Control);
              var Canvas = Control.querySelector('canvas');
              Found[Control.id] = {
                Place: [Place.left - Form.left, Place.top - Form.top, Place.width, Place.height],
                Laid: [Style.left, Style.top, Style.width, Style.height].map(parseFloat),
                FontPixels: parseFloat(Style.fontSize), Padding: parseFloat(Style.paddingLeft),
                Glyph: Canvas && [Canvas.getBoundingClientRect().width, Canvas.width]};
            }
            return Found;""")

    def test_drawn_at_scale(self):
        Table = LayoutTable()
        for Width, Height in [(360, 740), (390, 844), (844, 390)]:
            Scale = min(2, (Width - 16) / Table["ClientWidth"], (Height - 16) / Table["ClientHeight"])
            self.Emulate(Width, Height)
            self.Until(lambda: abs(self.Scale() - Scale) < 1e-9)
            Drawn = self.Drawn()
            for Control in Table["Controls"]:
                with self.subTest(Screen=(Width, Height), Control=Control["Name"]):
                    Shown = Drawn[Control["Name"]]
                    Designed = [Length * Scale for Length in Control["Place"]]
                    Sized = 2 if Control["Name"] == "Label2" else 4
                    # Laid out in 64ths of a pixel.
                    for Place, Expected in zip(Shown["Place"][:Sized], Designed):
                        self.assertAlmostEqual(Place, Expected, delta=1 / 64)
                    Font = Control["FontPixels"] * Scale
                    if Control["Name"].startswith("Edit"):
                        # Laid out at least at the size a tap does not zoom on, and scaled back.
                        self.assertGreaterEqual(Shown["FontPixels"], 16)
                        Font = max(Font, 16)
                        self.assertAlmostEqual(Shown["Padding"], 3 * Shown["FontPixels"]
                                               / Control["FontPixels"], delta=0.01)
                    else:
                        for Laid, Expected in zip(Shown["Laid"][:Sized], Designed):
                            self.assertAlmostEqual(Laid, Expected, delta=1 / 64)
                    self.assertAlmostEqual(Shown["FontPixels"], Font, delta=0.02)
                    if Shown["Glyph"]:
                        # Each glyph pixel a block of whole device pixels.
                        self.assertEqual(Shown["Glyph"][1], round(16 * Scale * 3))
                        self.assertAlmostEqual(Shown["Glyph"][0], 16 * Scale, delta=1 / 6)

    def test_counter_whole(self):
        # The longest counter, at the largest of the designed sizes that fits.
        self.Calculate([-1] * 6, 3)
        self.Control("BitBtn2").send_keys(Keys.END)
        self.assertEqual(self.Text("Label3"), "175873/175873")
        Scale = self.Scale()
        self.assertGreater(Scale, 1)
        Overflow = ("var Label = document.getElementById('Label3');"
                    "return Label.scrollWidth - Label.clientWidth")
        self.assertLessEqual(self.Script(Overflow), 0)
        Font = self.Script(
            "return parseFloat(getComputedStyle(document.getElementById('Label3')).fontSize)")
        Designed = round(Font / Scale)
        self.assertAlmostEqual(Font, Designed * Scale, delta=0.01)
        self.assertLess(Designed, 16)
        self.Script("document.getElementById('Label3').style.setProperty('--FontPixels',"
                    " arguments[0] + 'px')", Designed + 1)
        self.assertGreater(self.Script(Overflow), 0)


class Copy(TPageCase):
    """The record on show, selected and copied: one step per line."""

    def test_copy(self):
        self.Browser.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.Site.Address.rstrip("/"),
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        self.Calculate([100, 75, 50, 25, 6, 3], 952)
        Record = self.Control("Label1")
        ActionChains(self.Browser).double_click(Record).perform()
        self.Script("getSelection().selectAllChildren(document.getElementById('Label1'))")
        self.Keys((Keys.CONTROL, "c"))
        Copied = self.Browser.execute_async_script(
            "navigator.clipboard.readText().then(arguments[0])")
        self.assertEqual(Copied,
                         "100+6=106\n106*75=7950\n7950*3=23850\n23850-50=23800\n23800/25=952\n")


class Offline(TPageCase):
    """Opened once from the server, the page is installable, and it opens and calculates with
    the server gone."""

    def test_offline(self):
        self.Until(lambda: self.Script(
            "return !!navigator.serviceWorker && !!navigator.serviceWorker.controller")
            or self.Browser.refresh() or False, Seconds=20)
        self.assertEqual(self.Browser.execute_cdp_cmd("Page.getInstallabilityErrors", {}),
                         {"installabilityErrors": []})
        self.Site.Stop()
        self.Open(self.Site.Address)
        self.assertEqual(self.Calculate([100, 75, 50, 25, 6, 3], 952), "1/11")


class Failures(TPageCase):
    """Memory running out in a search, and a browser without WebAssembly."""

    OpenFromServer = False

    def test_memory_runs_out(self):
        self.Open("file://" + os.path.join(os.path.abspath(OPTIONS.scarce_site), "index.html"))
        self.assertEqual(self.Calculate([100, 75, 50, 25, 6, 3], 952), "1/11")
        self.Calculate([-1] * 6, 3)
        self.assertTrue(self.Script("return document.getElementById('ErrorBox').open"))
        self.assertEqual(self.Text("ErrorBoxMessage"),
                         "Mémoire insuffisante : l'opération est abandonnée.")
        self.Keys(Keys.ENTER)
        # The window as it opened, and calculating again.
        self.assertEqual((self.Text("Label1"), self.Text("Label3")), ("", ""))
        self.assertEqual(self.Calculate([100, 75, 50, 25, 6, 3], 952), "1/11")


class NoWebAssembly(TPageCase):
    """A browser that cannot run the module says why in one line, not with a blank page."""

    OpenFromServer = False

    def Explained(self, BrowserWithout):
        self.Browser.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                     {"source": BrowserWithout})
        self.Browser.get("file://" + os.path.join(os.path.abspath(OPTIONS.site), "index.html"))
        Said = self.Control("Absence")
        self.Until(Said.is_displayed)
        self.assertEqual(Said.text, "Ardoisine a besoin de JavaScript et de WebAssembly, que ce "
                                    "navigateur n’offre pas.")
        self.assertFalse(self.Browser.find_elements(By.ID, "Form1"))

    def test_no_webassembly(self):
        self.Explained("delete globalThis.WebAssembly")

    def test_older_webassembly(self):
        # An engine without the vector instructions or the exceptions the module uses refuses
        # to compile it.
        self.Explained("WebAssembly.instantiate = () => Promise.reject("
                       "new WebAssembly.CompileError('unknown opcode'))")


class Disk(TPageCase):
    """Opened straight from disk, with no server and no worker."""

    OpenFromServer = False

    def test_disk(self):
        self.Open("file://" + os.path.join(os.path.abspath(OPTIONS.site), "index.html"))
        self.assertEqual(self.Focused(), "Edit1")
        self.assertEqual(self.Calculate([100, 75, 50, 25, 6, 3], 952), "1/11")


def main():
    global OPTIONS
    Parser = argparse.ArgumentParser()
    Parser.add_argument("--site", required=True)
    Parser.add_argument("--scarce-site", required=True,
                        help="the page built with too little memory for the heaviest search")
    Parser.add_argument("--layout", nargs="+", required=True,
                        help="the command that prints the layout table")
    Parser.add_argument("--chromium", required=True)
    Parser.add_argument("--chromedriver", required=True)
    OPTIONS, Rest = Parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + Rest, verbosity=2)


if __name__ == "__main__":
    main()
