#!/usr/bin/python3
"""The search in a browser beside the native one, and what the site costs a browser.

Builds what it measures (the native press in the release build, the site in the web build, the
WebAssembly press in build/web-bench), serves the build folder on 127.0.0.1 and drives headless
Chromium through WebDriver. Prints:
- each benchmark puzzle pressed as the window runs (one list kept and cleared), natively, in
  Chromium and under Node, in microseconds a search, with Chromium's ratio to native: the least
  of PASSES passes taken in turn, so that a slower spell of the machine falls on each alike;
- the first press after the page opens (a fresh process natively), in milliseconds, the median
  of RUNS fresh loads;
- WebAssembly's memory and what the allocator holds after the heaviest search, then after a
  small one into the same list;
- the time to write to memory fresh from the system, as much as the heaviest search's list
  takes, natively, in Chromium and under Node: a first press pays it besides the search;
- the start-up: the page ready to type (an entry focused) against an empty page loaded the same
  way, cache and service worker bypassed, the medians of RUNS loads;
- the size of each file of the site, plain and gzipped, and the totals.

Usage: bench/web_bench.py [--runs RUNS] [--passes PASSES] [--port PORT]
Run with Debian's /usr/bin/python3, which has python3-selenium.
"""

import argparse
import functools
import gzip
import http.server
import statistics
import subprocess
import tempfile
import threading
from pathlib import Path

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

SOURCE = Path(__file__).resolve().parent.parent
BUILD = SOURCE / "build"
NATIVE_PRESS = BUILD / "release" / "bench" / "ardoisine_press"
WEB_BENCH = BUILD / "web-bench"
WASM_PRESS = WEB_BENCH / "bench" / "ardoisine_press.js"
SITE = BUILD / "web" / "site"
NODE = "/usr/bin/node"

# Records, from before the page's own scripts run, when an entry first has the focus.
READY_PROBE = """
window.__ardoisineReady = null;
const ardoisineNoteReady = () => {
  if (window.__ardoisineReady === null && document.activeElement instanceof HTMLInputElement) {
    window.__ardoisineReady = performance.now();
  }
};
window.addEventListener('focusin', ardoisineNoteReady, true);
document.addEventListener('DOMContentLoaded', ardoisineNoteReady);
window.addEventListener('load', ardoisineNoteReady);
"""


def build():
    def cmake(*arguments):
        subprocess.run(["cmake", *arguments], cwd=SOURCE, check=True,
                       stdout=subprocess.DEVNULL)

    cmake("--preset", "release")
    cmake("--build", "--preset", "release", "--target", "ardoisine_press")
    cmake("--preset", "web")
    cmake("--build", "--preset", "web")
    cmake("-S", ".", "-B", str(WEB_BENCH), "-G", "Ninja",
          "--toolchain", "cmake/emscripten.cmake", "-DCMAKE_BUILD_TYPE=Release",
          "-DARDOISINE_BUILD_TESTS=OFF", "-DARDOISINE_WARNINGS_AS_ERRORS=ON")
    cmake("--build", str(WEB_BENCH), "--target", "ardoisine_press")


class Handler(http.server.SimpleHTTPRequestHandler):
    """Serves the build folder, telling the browser to keep nothing."""

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, *arguments):
        pass


def serve(port):
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", port), functools.partial(Handler, directory=str(BUILD)))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}"


def chromium(profile):
    options = Options()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", f"--user-data-dir={profile}"):
        options.add_argument(argument)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def parsed(lines):
    """The press's lines, NAME VALUE..., as a dictionary of their values."""
    return {name: values for name, *values in (line.split() for line in lines if line)}


def press_in_browser(browser, base, *arguments):
    query = "&".join(f"arg={argument}" for argument in arguments)
    browser.get(f"{base}/web-bench/bench/press.html?{query}")
    WebDriverWait(browser, 600).until(
        lambda b: b.execute_script("return document.body.dataset.done"))
    text = browser.execute_script("return document.getElementById('out').textContent")
    if browser.execute_script("return document.body.dataset.done") != "ok":
        raise RuntimeError(f"the press stopped: {text}")
    return parsed(text.splitlines())


def press_in_process(command, *arguments):
    output = subprocess.run([*command, *arguments], check=True, capture_output=True, text=True)
    return parsed(output.stdout.splitlines())


def least(passes):
    """Each puzzle's least time over passes of the window's presses."""
    return {name: min(float(times[name][0]) for times in passes) for name in passes[0]}


def first_presses(press, cases, runs):
    """Each puzzle's median first press, in milliseconds."""
    return {name: statistics.median(float(press("first", str(index))[name][0])
                                    for _ in range(runs)) / 1000
            for index, name in enumerate(cases)}


def start_up(browser, base, runs):
    """The medians of the empty page's load and of the site's being ready to type, in ms."""
    browser.execute_cdp_cmd("Network.enable", {})
    browser.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
    browser.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
    browser.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": READY_PROBE})
    empty, ready = [], []
    for _ in range(runs):
        browser.get(f"{base}/web-bench/bench/empty.html")
        empty.append(browser.execute_script(
            "return performance.getEntriesByType('navigation')[0].loadEventEnd"))
        browser.get(f"{base}/web/site/index.html")
        ready.append(WebDriverWait(browser, 30).until(
            lambda b: b.execute_script("return window.__ardoisineReady")))
    return statistics.median(empty), statistics.median(ready)


def print_site_size():
    print(f"\n{'site file':<32} {'bytes':>9} {'gzipped':>9}")
    total = total_gzipped = 0
    for path in sorted(p for p in SITE.rglob("*") if p.is_file()):
        data = path.read_bytes()
        gzipped = len(gzip.compress(data, 9))
        total += len(data)
        total_gzipped += gzipped
        print(f"{str(path.relative_to(SITE)):<32} {len(data):>9} {gzipped:>9}")
    print(f"{'total':<32} {total:>9} {total_gzipped:>9}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=5, help="fresh loads a first press or a "
                        "start-up is the median of (5 unless given)")
    parser.add_argument("--passes", type=int, default=3, help="passes of the window's presses "
                        "each time is the least of (3 unless given)")
    parser.add_argument("--port", type=int, default=0, help="the local server's port (any "
                        "free one unless given)")
    arguments = parser.parse_args()

    build()
    native = [str(NATIVE_PRESS)]
    node = [NODE, str(WASM_PRESS)]
    server, base = serve(arguments.port)
    with tempfile.TemporaryDirectory(prefix="ardoisine-chromium-") as profile:
        browser = chromium(profile)
        try:
            in_browser = functools.partial(press_in_browser, browser, base)
            presses = {"native": functools.partial(press_in_process, native),
                       "chromium": in_browser,
                       "node": functools.partial(press_in_process, node)}
            passes = {where: [] for where in presses}
            for _ in range(arguments.passes):
                for where, press in presses.items():
                    passes[where].append(press("window"))
            window = {where: least(times) for where, times in passes.items()}
            cases = list(window["native"])
            first = {where: first_presses(press, cases, arguments.runs)
                     for where, press in presses.items()}
            memory = in_browser("memory")
            pages = {where: press("pages") for where, press in presses.items()}
            has_site = (SITE / "index.html").is_file()
            if has_site:
                empty, ready = start_up(browser, base, arguments.runs)
        finally:
            browser.quit()
            server.shutdown()

    print(f"As the window runs: microseconds a search, the least of {arguments.passes} passes"
          " of 15 rounds;"
          " first press after load: milliseconds, the median of", arguments.runs, "loads")
    print(f"{'puzzle':<20} {'native':>9} {'chromium':>9} {'ratio':>6} {'node':>9}"
          f" {'1st native':>11} {'1st chromium':>13} {'1st node':>9}")
    for name in cases:
        us = {where: window[where][name] for where in window}
        print(f"{name:<20} {us['native']:>9.2f} {us['chromium']:>9.2f}"
              f" {us['chromium'] / us['native']:>6.2f} {us['node']:>9.2f}"
              f" {first['native'][name]:>11.2f} {first['chromium'][name]:>13.2f}"
              f" {first['node'][name]:>9.2f}")

    print(f"\n{'in Chromium, after':<20} {'records':>8} {'wasm memory (B)':>16} {'in use (B)':>11}")
    for after, (records, linear, in_use) in memory.items():
        print(f"{after:<20} {records:>8} {linear:>16} {in_use:>11}")

    print("\nfresh pages, one byte written to each 4 KB of 9 MB, as large as the heaviest search's"
          " list: ms")
    print(f"{'':<20} {'small pages':>12} {'huge pages':>11}")
    for where, times in pages.items():
        print(f"{where:<20} {float(times['small-pages'][0]) / 1000:>12.2f}"
              f" {float(times['huge-pages'][0]) / 1000:>11.2f}")

    if has_site:
        print(f"\nstart-up (ms from navigation): empty page loaded {empty:.1f},"
              f" site ready to type {ready:.1f}, later by {ready - empty:.1f}")
    else:
        print(f"\nstart-up: no site in {SITE}")
    print_site_size()


if __name__ == "__main__":
    main()
