// The three browser engines the page is tested in, behind one small set of
// operations, so that each page test runs unchanged in each of them:
//   chromium  Debian's chromium, through playwright-core (CDP);
//   firefox   Debian's firefox-esr, through puppeteer-core over WebDriver
//             BiDi, with no driver binary;
//   webkit    Debian's WebKitGTK: WebKitWebDriver starting its MiniBrowser,
//             through selenium-webdriver; on the X server of DISPLAY.
// AMBIVOLTA_MOTORE names the engine (chromium when unset). Each engine
// opens a page (avvia) and gives a few primitives: run a function in the
// page, a mouse click, a move of the mouse or a touch at a viewport point,
// a key, a character,
// an on-screen keyboard's text, an input method's composition, the
// clipboard, a control's accessible name, a screenshot, the page's errors
// and requests. banco.js builds the tests' operations on them.
// What an engine cannot do is listed in its "non" with the reason; a test
// or subtest that needs it skips in that engine alone, saying why.
'use strict';
const fs = require('node:fs');
const net = require('node:net');
const path = require('node:path');
const { spawn } = require('node:child_process');

// The first of these programs on PATH, or an absolute path that exists.
function programma(...nomi) {
  for (const nome of nomi) {
    if (path.isAbsolute(nome)) {
      if (fs.existsSync(nome)) return nome;
      continue;
    }
    for (const dir of (process.env.PATH || '').split(path.delimiter)) {
      const f = path.join(dir, nome);
      try {
        fs.accessSync(f, fs.constants.X_OK);
        return f;
      } catch (e) { /* not here */ }
    }
  }
  return null;
}

function modulo(nome) {
  try {
    return require(nome);
  } catch (e) {
    return null;
  }
}

const attendi = (ms) => new Promise((fatto) => setTimeout(fatto, ms));

// How long a page may take to mark itself ready: its module compiled and
// started, on a machine busy with other tests (14 WebKits side by side took
// more than 10 s at their start).
const PRONTA_MS = 30000;

// promessa, with an error of its own prefixed by cosa; past ms, a failure
// that says cosa has had no answer.
async function entro(ms, cosa, promessa) {
  let orologio;
  const scaduto = new Promise((_, fallito) => {
    orologio = setTimeout(() => fallito(new Error(cosa + ': no answer in ' + ms / 1000 + ' s')), ms);
  });
  try {
    return await Promise.race([promessa, scaduto]);
  } catch (e) {
    if (!String(e.message).startsWith(cosa)) e.message = cosa + ': ' + e.message;
    throw e;
  } finally {
    clearTimeout(orologio);
  }
}


// "Control+A" as its modifiers and its key; "+" alone is the key "+".
function combinazione(tasto) {
  const parti = tasto.length > 1 ? tasto.split('+') : [tasto];
  const chiave = parti.pop();
  // With a modifier held a letter is its key on the keyboard, lower case.
  return { modificatori: parti, chiave: parti.length && /^[A-Z]$/.test(chiave) ? chiave.toLowerCase() : chiave };
}

// Whether a request is the page's own: the page itself, inline data, and
// for a page served over http whatever lies in its folder.
const propriaDi = (url) => (u) => u === url || u.startsWith('data:') ||
  (!url.startsWith('file:') && u.startsWith(new URL('.', url).href));

// In the page, from its start: every refusal of its security policy, as a
// console error, which the engines collect with the page's errors.
function guardiaPolitica() {
  document.addEventListener('securitypolicyviolation', (e) => {
    console.error('security policy violation: ' + e.effectiveDirective + ' ' + e.blockedURI);
  }, true);
}

// ---------------------------------------------------------------- chromium
const chromium = {
  nome: 'chromium',
  non: {},
  eseguibile: () => process.env.AMBIVOLTA_CHROMIUM || programma('chromium', 'chromium-browser'),
  manca() {
    if (!this.eseguibile()) return 'chromium is not on PATH; scripts/setup-web.sh installs it';
    if (!modulo('playwright-core')) return 'playwright-core is missing; scripts/setup-web.sh installs it';
    return null;
  },
  async avvia(url, o) {
    const browser = await modulo('playwright-core').chromium.launch({ executablePath: this.eseguibile() });
    const context = await browser.newContext({
      viewport: { width: o.larghezza, height: o.altezza },
      deviceScaleFactor: o.scala,
      locale: o.lingua,
      hasTouch: o.touch,
      isMobile: o.touch,
      offline: o.isolata,
    });
    const propria = propriaDi(url);
    if (o.isolata) await context.route('**/*', (r) => (propria(r.request().url()) ? r.continue() : r.abort()));
    if (o.appunti) await context.grantPermissions(['clipboard-read', 'clipboard-write']);
    await context.addInitScript(guardiaPolitica);
    const page = await context.newPage();
    // A control that cannot be clicked fails the test at once, not after
    // Playwright's half a minute of retries.
    page.setDefaultTimeout(5000);
    const errori = [];
    const richieste = [];
    page.on('pageerror', (e) => errori.push(e.message));
    page.on('console', (m) => { if (m.type() === 'error') errori.push(m.text()); });
    page.on('request', (r) => { if (!propria(r.url())) richieste.push(r.url()); });
    page.on('requestfailed', (r) => { if (!propria(r.url())) errori.push('request failed: ' + r.url()); });
    let cdp = null;
    const sessione = async () => {
      if (!cdp) cdp = await context.newCDPSession(page);
      return cdp;
    };
    return {
      // Playwright's own page, for the tests that only Chromium runs.
      page,
      vai: (u) => page.goto(u),
      ricarica: () => page.reload(),
      pronta: (fn) => page.waitForFunction(fn, null, { timeout: PRONTA_MS }),
      valuta: (fn, arg) => page.evaluate(fn, arg),
      clicIn: (x, y) => page.mouse.click(x, y),
      muoviIn: (x, y) => page.mouse.move(x, y),
      toccaIn: (x, y) => page.touchscreen.tap(x, y),
      premi: (tasto) => page.keyboard.press(tasto),
      // Playwright's keyboard knows the US layout only, and types other
      // characters as an input method's commit, which Chromium puts into
      // the last edited box even while a button has the focus: those go as
      // a key with that text, as a keyboard that has it sends them.
      async carattere(c) {
        if (/^[\x20-\x7e]$/.test(c)) return page.keyboard.type(c);
        const s = await sessione();
        await s.send('Input.dispatchKeyEvent', { type: 'keyDown', key: c, text: c, unmodifiedText: c });
        return s.send('Input.dispatchKeyEvent', { type: 'keyUp', key: c });
      },
      inserisci: (testo) => page.keyboard.insertText(testo),
      // An input method's composition of testo, then its commit or its end
      // with nothing committed.
      async componi(testo, commette) {
        const s = await sessione();
        await s.send('Input.imeSetComposition', { text: testo, selectionStart: testo.length, selectionEnd: testo.length });
        if (commette) await s.send('Input.insertText', { text: testo });
        else await s.send('Input.imeSetComposition', { text: '', selectionStart: 0, selectionEnd: 0 });
      },
      // The name in Chromium's accessibility tree.
      async nomeAccessibile(id) {
        const s = await sessione();
        const { root } = await s.send('DOM.getDocument', { depth: 0 });
        const { nodeId } = await s.send('DOM.querySelector', { nodeId: root.nodeId, selector: '#' + id });
        const { nodes } = await s.send('Accessibility.getPartialAXTree', { nodeId, fetchRelatives: false });
        return nodes[0].name ? nodes[0].name.value : '';
      },
      appunti: (testo) => page.evaluate((t) => navigator.clipboard.writeText(t), testo),
      schermata: () => page.screenshot(),
      errori: async () => errori,
      richieste: async () => richieste,
      chiudi: () => browser.close(),
    };
  },
};

// ----------------------------------------------------------------- firefox
const firefox = {
  nome: 'firefox',
  non: {
    ime: 'no input method to compose with: WebDriver BiDi has no composition, and Puppeteer drives none in Firefox',
  },
  eseguibile: () => process.env.AMBIVOLTA_FIREFOX || programma('firefox-esr', 'firefox'),
  manca() {
    if (!this.eseguibile()) return 'firefox-esr is not on PATH; scripts/setup-web.sh installs it';
    if (!modulo('puppeteer-core')) return 'puppeteer-core is missing; scripts/setup-web.sh installs it';
    return null;
  },
  // Firefox takes seconds to start and to stop: one browser serves each
  // language (and clipboard setting) of a test in turn, each page in a
  // browser context of its own, and stops once no page has been open for
  // a second. Puppeteer stops it, too, when the test ends first.
  browsers: new Map(),
  async avvia(url, o) {
    const chiave = o.lingua + (o.appunti ? ' appunti' : '');
    let voce = this.browsers.get(chiave);
    if (!voce) {
      voce = { aperte: 0, attesa: null };
      voce.browser = modulo('puppeteer-core').launch({
        browser: 'firefox',
        executablePath: this.eseguibile(),
        headless: true,
        extraPrefsFirefox: {
          'intl.accept_languages': o.lingua,
          // The clipboard written by the test's script, as a person's copy
          // elsewhere would leave it; only with appunti.
          'dom.events.testing.asyncClipboard': o.appunti,
        },
      });
      this.browsers.set(chiave, voce);
    }
    clearTimeout(voce.attesa);
    ++voce.aperte;
    const chiudi = async (contesto) => {
      if (contesto) await contesto.close();
      if (--voce.aperte > 0) return;
      voce.attesa = setTimeout(() => {
        this.browsers.delete(chiave);
        voce.browser.then((b) => b.close(), () => {});
      }, 1000);
    };
    let browser;
    try {
      browser = await voce.browser;
    } catch (e) {
      this.browsers.delete(chiave);
      await chiudi(null);
      throw e;
    }
    const contesto = await browser.createBrowserContext();
    try {
      const page = await contesto.newPage();
      await page.evaluateOnNewDocument(guardiaPolitica);
      page.setDefaultTimeout(5000);
      await page.setViewport({ width: o.larghezza, height: o.altezza, deviceScaleFactor: o.scala, hasTouch: o.touch });
      const propria = propriaDi(url);
      const errori = [];
      const richieste = [];
      page.on('pageerror', (e) => errori.push(e.message));
      page.on('console', (m) => { if (m.type() === 'error') errori.push(m.text()); });
      // Firefox reports the requests of a page served over http; those of
      // a page opened from a file it does not report.
      page.on('request', (r) => {
        if (!propria(r.url())) richieste.push(r.url());
        if (o.isolata && !r.isInterceptResolutionHandled()) {
          if (propria(r.url())) r.continue();
          else r.abort();
        }
      });
      page.on('requestfailed', (r) => { if (!propria(r.url())) errori.push('request failed: ' + r.url()); });
      if (o.isolata) {
        await page.setOfflineMode(true);
        await page.setRequestInterception(true);
      }
      const premi = async (tasto) => {
        const { modificatori, chiave } = combinazione(tasto);
        for (const m of modificatori) await page.keyboard.down(m);
        await page.keyboard.press(chiave === 'Space' ? ' ' : chiave);
        for (const m of modificatori.reverse()) await page.keyboard.up(m);
      };
      return {
        vai: (u) => page.goto(u),
        ricarica: () => page.reload(),
        pronta: (fn) => page.waitForFunction(fn, { timeout: PRONTA_MS }),
        valuta: (fn, arg) => page.evaluate(fn, arg),
        clicIn: (x, y) => page.mouse.click(x, y),
        muoviIn: (x, y) => page.mouse.move(x, y),
        toccaIn: (x, y) => page.touchscreen.tap(x, y),
        premi,
        // A key with that text, whatever the layout.
        carattere: (c) => page.keyboard.type(c),
        // The text an on-screen keyboard commits, inserted where the caret
        // is, as Firefox's own editing inserts it.
        async inserisci(testo) {
          for (const c of testo) await page.keyboard.sendCharacter(c);
        },
        componi: () => { throw new Error(firefox.non.ime); },
        // WebDriver BiDi tells a client no element's name, but finds the
        // elements of a name, by Firefox's own accessibility: the name
        // expected when the element is among those of that name.
        async nomeAccessibile(id, atteso) {
          const trovati = await page.$$('::-p-aria([name=' + JSON.stringify(atteso) + '])');
          const ids = await Promise.all(trovati.map((e) => e.evaluate((el) => el.id)));
          if (ids.includes(id)) return atteso;
          return 'not ' + JSON.stringify(atteso) + (ids.length ? ', the name of ' + ids.join(' ') : ', a name nothing has');
        },
        appunti: (testo) => page.evaluate((t) => navigator.clipboard.writeText(t), testo),
        schermata: () => page.screenshot(),
        errori: async () => errori,
        richieste: async () => richieste,
        chiudi: () => chiudi(contesto),
      };
    } catch (e) {
      await chiudi(contesto);
      throw e;
    }
  },
};

// ------------------------------------------------------------------ webkit
// A free port of the loopback for a driver to listen on.
function portaLibera() {
  return new Promise((fatto, errore) => {
    const s = net.createServer();
    s.on('error', errore);
    s.listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => fatto(port));
    });
  });
}

// In the page, from its load on: the uncaught errors, the rejected
// promises nobody handled and console.error, kept until read. Classic
// WebDriver runs a script only once the page has loaded, so an error before
// then goes unseen here; a page whose start fails never marks itself ready.
const SENTINELLA = `
  if (!window.__ambivoltaErrori) {
    const e = window.__ambivoltaErrori = [];
    addEventListener('error', (v) => e.push(v.message || String(v.error)));
    addEventListener('unhandledrejection', (v) => e.push('unhandled rejection: ' + v.reason));
    const originale = console.error;
    console.error = (...a) => { e.push(a.map(String).join(' ')); originale.apply(console, a); };
    (${guardiaPolitica})();
  }`;
const RACCOLTO = 'const e = window.__ambivoltaErrori || []; window.__ambivoltaErrori = []; ' + SENTINELLA +
  '; return e.splice(0);';

// Whether a PNG is all one colour.
function tintaUnita(png) {
  const { PNG } = require('pngjs');
  const { data } = PNG.sync.read(png);
  for (let k = 4; k < data.length; k += 4) {
    if (data.readUInt32BE(k) !== data.readUInt32BE(0)) return false;
  }
  return true;
}

// Playwright's key names as WebDriver's key codes.
const CODICI = {
  Enter: '\uE007', Backspace: '\uE003', Delete: '\uE017', Tab: '\uE004', Escape: '\uE00C', Space: ' ',
  Home: '\uE011', End: '\uE010', ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015',
  Control: '\uE009', Shift: '\uE008', Alt: '\uE00A', Meta: '\uE03D',
};

// WebKitWebDriver takes a free port of the loopback for its MiniBrowser to
// listen on, then connects to whatever listens there. Two drivers starting
// at once, in tests side by side, can take the same one and drive the same
// MiniBrowser, another test's, on another display. So the drivers of this
// machine start one at a time: each holds the lock of util-linux's flock
// from its start until its session is open. Gives the lock's release.
async function inFila() {
  const file = path.join(require('node:os').tmpdir(), 'ambivolta-webkit-avvio.lock');
  const f = spawn('flock', ['-x', file, '-c', 'echo preso; exec cat >/dev/null'], { stdio: ['pipe', 'pipe', 'pipe'] });
  try {
    await entro(120000, "WebKitWebDriver: waiting for other tests' drivers to start", new Promise((fatto, fallito) => {
      let detto = '';
      f.stdout.once('data', () => fatto());
      f.stderr.on('data', (b) => { detto += b; });
      f.on('error', fallito);
      f.once('exit', (c) => fallito(new Error('flock ended (' + c + ') before taking ' + file + ': ' + detto)));
    }));
  } catch (e) {
    f.kill();
    throw e;
  }
  return () => f.stdin.end();
}

const webkit = {
  nome: 'webkit',
  non: {
    touch: 'no touch screen to test on: WebKitWebDriver and the MiniBrowser emulate none, and a touch action ' +
      'arrives as a mouse click',
    ime: 'no input method to compose with: WebDriver has no composition',
  },
  eseguibile: () => process.env.AMBIVOLTA_WEBKITDRIVER || programma('WebKitWebDriver'),
  // The MiniBrowser of Debian's WebKitGTK, in the multiarch library folder.
  browser() {
    if (process.env.AMBIVOLTA_MINIBROWSER) return process.env.AMBIVOLTA_MINIBROWSER;
    for (const radice of ['/usr/lib', '/usr/libexec']) {
      let voci = [];
      try {
        voci = fs.readdirSync(radice);
      } catch (e) { /* none */ }
      for (const v of ['', ...voci]) {
        for (const api of ['webkit2gtk-4.1', 'webkit2gtk-4.0', 'webkitgtk-6.0']) {
          const f = path.join(radice, v, api, 'MiniBrowser');
          if (fs.existsSync(f)) return f;
        }
      }
    }
    return null;
  },
  manca() {
    if (!this.eseguibile()) return 'WebKitWebDriver is not on PATH; scripts/setup-web.sh installs webkit2gtk-driver';
    if (!this.browser()) return "WebKitGTK's MiniBrowser is missing; scripts/setup-web.sh installs webkit2gtk-driver";
    if (!modulo('selenium-webdriver')) return 'selenium-webdriver is missing; scripts/setup-web.sh installs it';
    if (!process.env.DISPLAY) return 'the MiniBrowser needs an X display (tests/e2e/xvfb.sh starts one)';
    return null;
  },
  async avvia(url, o) {
    // The language the MiniBrowser offers pages follows the locale of its
    // process, its scale GDK_SCALE.
    const locale = o.lingua.replace('-', '_');
    const env = { ...process.env, LANGUAGE: locale, LANG: locale + '.UTF-8', LC_ALL: locale + '.UTF-8',
      GDK_SCALE: String(o.scala), GDK_DPI_SCALE: '1' };
    const libera = await inFila();
    try {
      return await this.apri(url, o, env);
    } finally {
      libera();
    }
  },
  // The driver and its session started, the page not opened yet.
  async apri(url, o, env) {
    const { Builder, By, Capabilities, Key, Origin } = modulo('selenium-webdriver');
    const porta = await portaLibera();
    const driver = spawn(this.eseguibile(), ['--port=' + porta], { env, stdio: ['ignore', 'ignore', 'pipe'] });
    let uscito = null;
    let diagnosi = '';
    // What it printed since the session opened, apart.
    let dopo = null;
    driver.stderr.on('data', (d) => {
      diagnosi = (diagnosi + d).slice(-4000);
      if (dopo !== null) dopo = (dopo + d).slice(-4000);
    });
    driver.on('exit', (c, segnale) => { uscito = c === null ? segnale : c; });
    // The MiniBrowser shares the driver's stderr; one the driver never
    // closed must not keep this process alive through it.
    const ferma = () => {
      if (uscito === null) driver.kill();
      driver.stderr.destroy();
    };
    // Nor does the driver outlive a test that ends without closing it.
    process.once('exit', ferma);
    let d;
    try {
      const capacita = new Capabilities({
        browserName: 'MiniBrowser',
        'webkitgtk:browserOptions': { binary: this.browser(), args: ['--automation'] },
      });
      for (let i = 0; ; ++i) {
        try {
          // A driver that listens but never opens the session fails here,
          // with what it said.
          d = await entro(30000, 'WebKitWebDriver: a new session of the MiniBrowser',
            new Builder().usingServer('http://127.0.0.1:' + porta).withCapabilities(capacita).build());
          break;
        } catch (e) {
          if (uscito !== null || i >= 50 || /no answer in/.test(e.message)) {
            throw new Error('WebKitWebDriver did not start: ' + e.message + '\n' + diagnosi);
          }
          await attendi(100);
        }
      }
      await d.manage().setTimeouts({ script: 10000, implicit: 0 });
      // The viewport at the size asked for: the window as much larger as
      // its frame takes.
      const dentro = () => d.executeScript('return [innerWidth, innerHeight]');
      await d.manage().window().setRect({ x: 0, y: 0, width: o.larghezza, height: o.altezza });
      for (let i = 0; i < 3; ++i) {
        const [w, h] = await dentro();
        if (w === o.larghezza && h === o.altezza) break;
        const r = await d.manage().window().getRect();
        await d.manage().window().setRect({ width: r.width + o.larghezza - w, height: r.height + o.altezza - h });
      }
    } catch (e) {
      if (d) await d.quit().catch(() => {});
      ferma();
      throw e;
    }
    const propria = propriaDi(url);
    const errori = [];
    // The errors of the page before are kept when another opens.
    let caricata = false;
    const raccogli = async () => { errori.push(...await d.executeScript(RACCOLTO)); };
    const chiave = (k) => CODICI[k] || k;
    // The xclips that have held the clipboard, the last one holding it.
    const detentori = new Set();
    const fermaAppunti = () => { for (const x of detentori) if (x.exitCode === null) x.kill(); };
    const valuta = (fn, arg) => d.executeScript('return (' + fn + ')(arguments[0]);', arg);
    // Whether an input event came since the page loaded or the last
    // screenshot.
    let mosso = false;
    const azioni = (a) => {
      mosso = true;
      return a.perform();
    };
    // A failed operation says what the driver and the MiniBrowser, which
    // shares its stderr, printed since the session opened: a web process
    // that ended ("WebProcess CRASHED"), a warning of WebKit's.
    dopo = '';
    const conDetto = (operazioni) => Object.fromEntries(Object.entries(operazioni).map(([k, fn]) => [k, (...a) =>
      Promise.resolve().then(() => fn(...a)).catch((e) => {
        const detto = dopo.trim();
        if (!(e instanceof Error)) throw e;
        if (uscito !== null) e.message += '\nWebKitWebDriver had ended (' + uscito + ')';
        if (detto) e.message += '\nWebKitWebDriver and the MiniBrowser printed:\n' + detto;
        throw e;
      })]));
    return conDetto({
      vai: async (u) => {
        if (caricata) await raccogli();
        caricata = true;
        mosso = false;
        await d.get(u);
        await d.executeScript(SENTINELLA);
      },
      ricarica: async () => {
        await raccogli();
        mosso = false;
        await d.navigate().refresh();
        await d.executeScript(SENTINELLA);
      },
      pronta: (fn) => d.wait(() => d.executeScript('return (' + fn + ')();'), PRONTA_MS,
        'the page did not mark itself ready in ' + PRONTA_MS / 1000 + ' s'),
      valuta,
      clicIn: (x, y) => azioni(d.actions().move({ x: Math.floor(x), y: Math.floor(y), origin: Origin.VIEWPORT }).click()),
      muoviIn: (x, y) => azioni(d.actions().move({ x: Math.floor(x), y: Math.floor(y), origin: Origin.VIEWPORT })),
      toccaIn: () => { throw new Error(webkit.non.touch); },
      async premi(tasto) {
        const { modificatori, chiave: k } = combinazione(tasto);
        let a = d.actions();
        for (const m of modificatori) a = a.keyDown(chiave(m));
        a = a.sendKeys(chiave(k));
        for (const m of modificatori.reverse()) a = a.keyUp(chiave(m));
        await azioni(a);
      },
      carattere: (c) => azioni(d.actions().sendKeys(c)),
      inserisci: (testo) => azioni(d.actions().sendKeys(testo)),
      componi: () => { throw new Error(webkit.non.ime); },
      // The name WebKit's accessibility gives the element (WebDriver's
      // computed label).
      nomeAccessibile: (id) => d.findElement(By.id(id)).getAccessibleName(),
      // The X clipboard, held by xclip as by any other program a person
      // copied from; the page's own script may not write it here. The xclip
      // before is left alone: it answers for the clipboard until the new
      // one takes it, then ends by itself. Killed instead, it could die with
      // a request just routed to it, whose reader, xclip -o or the
      // MiniBrowser's paste, then waited for ever for an answer.
      async appunti(testo) {
        if (!programma('xclip')) throw new Error('xclip is missing; scripts/setup-web.sh installs it');
        const x = spawn('xclip', ['-quiet', '-selection', 'clipboard', '-i'], { stdio: ['pipe', 'ignore', 'pipe'] });
        detentori.add(x);
        x.on('exit', () => detentori.delete(x));
        // xclip says it waits for requests once it has read its input and
        // asked for the clipboard.
        await new Promise((fatto, fallito) => {
          let detto = '';
          const ascolta = (b) => {
            detto += b;
            if (!detto.includes('Waiting for selection requests')) return;
            x.stderr.off('data', ascolta);
            x.stderr.resume();
            fatto();
          };
          x.stderr.on('data', ascolta);
          x.once('exit', (c) => fallito(new Error('xclip ended (' + c + ') before taking the clipboard: ' + detto)));
          x.stdin.end(testo);
        });
        // Read back: until the X server has handed the clipboard over, the
        // xclip before answers with its own text.
        let visto = '';
        for (let i = 0; i < 20; ++i) {
          visto = await new Promise((fatto, fallito) => {
            const q = spawn('xclip', ['-selection', 'clipboard', '-o'], { stdio: ['ignore', 'pipe', 'ignore'], timeout: 10000 });
            let t = '';
            q.stdout.on('data', (b) => { t += b; });
            q.on('close', (c, segnale) => (segnale ? fallito(new Error('xclip -o had no answer from the clipboard in 10 s'))
              : fatto(t)));
          });
          if (visto === testo) return;
        }
        throw new Error('the clipboard did not take ' + JSON.stringify(testo) + ': it holds ' + JSON.stringify(visto));
      },
      // WebKit's screenshot is of the last frame it drew, as a person sees
      // it. After an input event, first the frame that shows what the event
      // changed, as Chromium and Firefox take it. Otherwise the frame as it
      // is: just after the page marked itself ready, what the window lacks
      // there a person sees. Only before its first frame, which a newer
      // WebKit draws a moment after the page is ready, is there nothing but
      // one colour: then the next one.
      schermata: async () => {
        const dipinto = () => valuta(() => new Promise((fatto) => requestAnimationFrame(() => setTimeout(fatto, 0))));
        if (mosso) await dipinto();
        mosso = false;
        let png = Buffer.from(await d.takeScreenshot(), 'base64');
        if (tintaUnita(png)) {
          await dipinto();
          png = Buffer.from(await d.takeScreenshot(), 'base64');
        }
        return png;
      },
      errori: async () => {
        await raccogli();
        return errori;
      },
      // WebKit tells a classic WebDriver client nothing of the requests: the
      // page's Resource Timing lists those that completed.
      richieste: async () => (await valuta(() => performance.getEntriesByType('resource').map((r) => r.name)))
        .filter((u) => !propria(u)),
      chiudi: async () => {
        try {
          await entro(10000, 'webkit: closing the MiniBrowser', d.quit());
        } finally {
          ferma();
          fermaAppunti();
        }
      },
    });
  },
};

const MOTORI = { chromium, firefox, webkit };

// The engine of this run.
function motore() {
  const nome = process.env.AMBIVOLTA_MOTORE || 'chromium';
  const m = MOTORI[nome];
  if (!m) throw new Error('AMBIVOLTA_MOTORE: no engine ' + nome + ' (' + Object.keys(MOTORI).join(', ') + ')');
  return m;
}

module.exports = { MOTORI, motore, programma, entro };
