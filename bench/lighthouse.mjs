#!/usr/bin/env node
// Lighthouse's audits of the page, as a phone and as a desktop computer open it: the scores of
// Performance, Accessibility, Best Practices and SEO, the timings that make Performance's, and
// every audit that fails. Apart from those come the audits that the host's headers decide
// (compression, how long a browser may keep the files, HTTPS, HTTP/2, a content security
// policy): a local server sets none of them, so that they say what a real host adds.
//
// Builds the site (build/web/site), serves it with scripts/serve-web.sh on 127.0.0.1 and a
// free port, and runs Lighthouse, from the node_modules that scripts/install-deps.sh
// installs, in Debian's Chromium, headless.
//
// Lighthouse 12.2.3 reads only part of the trace of a Chromium as recent as Debian's (156): the
// few audits that need its frames (the largest paint's element, the layout shifts' causes,
// render-blocking files) are listed as not run. None of them weighs in a score.
//
// Usage: bench/lighthouse.mjs [--reports FOLDER]
//   FOLDER keeps each run's report, mobile.report.html and desktop.report.html to read in a
//   browser, and their JSON.
import {execFileSync, spawn} from 'node:child_process';
import {mkdirSync, mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {createServer} from 'node:net';
import {tmpdir} from 'node:os';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import {parseArgs} from 'node:util';

const Source = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const Lighthouse = join(Source, 'node_modules', '.bin', 'lighthouse');
const Chromium = '/usr/bin/chromium';
// As root Chromium runs only without its sandbox; the rest keeps it from reaching for a network
// that is not there.
const ChromiumFlags = ['--headless=new', '--no-sandbox', '--disable-background-networking',
                       '--disable-component-update', '--disable-sync', '--no-first-run'];
const Categories = ['performance', 'accessibility', 'best-practices', 'seo'];
const FormFactors = {mobile: [], desktop: ['--preset=desktop']};
// Decided by the headers and the protocol of whoever serves the site, not by the site.
const HostAudits = new Set(['uses-text-compression', 'uses-long-cache-ttl', 'is-on-https',
                            'redirects-http', 'uses-http2', 'server-response-time', 'csp-xss',
                            'has-hsts', 'origin-isolation', 'clickjacking-mitigation']);
// Lighthouse's report counts an audit as passed from this score up.
const PassScore = 0.9;

function BuildSite() {
  for (const Arguments of [['--preset', 'web'],
                           ['--build', '--preset', 'web', '--target', 'ardoisine_page',
                            'ardoisine_site_icons']]) {
    execFileSync('cmake', Arguments, {cwd: Source, stdio: ['ignore', 'ignore', 'inherit']});
  }
}

function FreePort() {
  return new Promise(function(Resolve, Reject) {
    const Server = createServer();
    Server.on('error', Reject);
    Server.listen(0, '127.0.0.1', function() {
      const Port = Server.address().port;
      Server.close(function() {
        Resolve(Port);
      });
    });
  });
}

// The server, once it answers.
async function Serve() {
  const Port = await FreePort();
  const Server = spawn(join(Source, 'scripts', 'serve-web.sh'), [String(Port)],
                       {stdio: ['ignore', 'ignore', 'ignore']});
  const Address = 'http://127.0.0.1:' + Port + '/';
  for (let Tries = 0; Tries < 100; ++Tries) {
    if (Server.exitCode !== null) {
      break;
    }
    try {
      if ((await fetch(Address)).ok) {
        return {Server, Address};
      }
    } catch {
      // Not listening yet.
    }
    await new Promise(function(Resolve) {
      setTimeout(Resolve, 100);
    });
  }
  Server.kill();
  throw new Error('scripts/serve-web.sh did not serve the site on ' + Address);
}

function RunLighthouse(Address, FormFactor, Reports) {
  const Path = join(Reports, FormFactor);
  execFileSync(Lighthouse, [
    Address, ...FormFactors[FormFactor],
    '--chrome-path=' + Chromium, '--chrome-flags=' + ChromiumFlags.join(' '),
    '--only-categories=' + Categories.join(','),
    '--output=json', '--output=html', '--output-path=' + Path, '--quiet',
  ], {stdio: ['ignore', 'ignore', 'inherit']});
  return JSON.parse(readFileSync(Path + '.report.json', 'utf8'));
}

// The audit, what it found and the files it names.
function Line(Audit) {
  const Files = (Audit.details && Audit.details.items || []).filter(function(Item) {
    return typeof Item.url === 'string';
  }).map(function(Item) {
    return Item.url.split('/').pop() || Item.url;
  });
  return Audit.id + ' (' + Audit.title + ')' +
         (Audit.displayValue ? ': ' + Audit.displayValue : '') +
         (Files.length ? ' [' + Files.join(', ') + ']' : '');
}

function Print(FormFactor, Report) {
  console.log(FormFactor + ': ' + Categories.map(function(Id) {
    const Category = Report.categories[Id];
    return Category.title + ' ' + Math.round(Category.score * 100);
  }).join(', '));
  const Performance = Report.categories.performance.auditRefs;
  console.log('  timings: ' + Performance.filter(function(Reference) {
    return Reference.weight > 0;
  }).map(function(Reference) {
    const Timing = Report.audits[Reference.id];
    return Timing.title + ' ' + Timing.displayValue;
  }).join(', '));

  const Scored = new Set(Categories.flatMap(function(Id) {
    return Report.categories[Id].auditRefs.map(function(Reference) {
      return Reference.id;
    });
  }));
  const Failed = [];
  const HostSays = [];
  const Unrun = new Map();
  for (const Audit of Object.values(Report.audits)) {
    if (!Scored.has(Audit.id)) {
      continue;
    }
    const Mode = Audit.scoreDisplayMode;
    if (Mode === 'error') {
      Unrun.set(Audit.errorMessage, (Unrun.get(Audit.errorMessage) || []).concat(Audit.id));
      continue;
    }
    const Fails = !['informative', 'manual', 'notApplicable'].includes(Mode) &&
                  Audit.score < PassScore;
    // A host's audit that scores nothing may still find something missing, each with its
    // severity: no content security policy, say.
    const Missing = Mode === 'informative' && Audit.details && Audit.details.items ?
                    Audit.details.items.filter(function(Item) {
                      return Item.severity;
                    }) : [];
    if (HostAudits.has(Audit.id) && (Fails || Missing.length > 0)) {
      HostSays.push(Line(Audit) + Missing.map(function(Item) {
        return ': ' + Item.description + ' (' + Item.severity + ')';
      }).join(''));
    } else if (Fails) {
      Failed.push(Line(Audit) + ', score ' + Audit.score);
    }
  }
  console.log('  failed audits:' + (Failed.length ? '' : ' none'));
  for (const Failure of Failed) {
    console.log('    ' + Failure);
  }
  for (const [Message, Ids] of Unrun) {
    console.log('  could not run (' + Ids.join(', ') + '): ' + Message);
  }
  console.log('  what a real host adds:' + (HostSays.length ? '' : ' nothing'));
  for (const Said of HostSays) {
    console.log('    ' + Said);
  }
}

async function Main() {
  const {values: Options} = parseArgs({options: {reports: {type: 'string'}}});
  const Reports = Options.reports ? resolve(Options.reports)
                                  : mkdtempSync(join(tmpdir(), 'ardoisine-lighthouse-'));
  mkdirSync(Reports, {recursive: true});
  BuildSite();
  const {Server, Address} = await Serve();
  try {
    for (const FormFactor of Object.keys(FormFactors)) {
      const Report = RunLighthouse(Address, FormFactor, Reports);
      if (FormFactor === 'mobile') {
        console.log('Lighthouse ' + Report.lighthouseVersion + ' on ' + Address + ', ' +
                    Report.environment.hostUserAgent.match(/\S*Chrome\/\S+/)[0]);
      }
      Print(FormFactor, Report);
    }
  } finally {
    Server.kill();
    if (!Options.reports) {
      rmSync(Reports, {recursive: true});
    }
  }
}

await Main();
