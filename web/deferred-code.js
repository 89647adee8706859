// The program comes in two files: the code that the start and a new player's first minutes run, and the rest, which
// nothing before the first frame of play waits for. Until the rest is there, each function of it stands in the
// program's table as a placeholder. The rest is downloaded once everything that the start waits for has come, while
// the program starts, and compiled away from the game's thread and joined to the program once the start's frames are
// drawn, which puts every function in its place. A placeholder called before then compiles the rest there and then
// (fetching it first if it has not come), holding the game for as long as that takes.
//
// The rest's address holds the digest of its content, which the build writes below once it has cut the program
// (cmake/WebSplit.cmake); whatever comes is checked against it before it is joined, so that a copy of another build's
// rest, which a cache may hold after an update, is a download that failed. A download that fails is tried again, later
// and later: a few times while the game plays on without it (and again once the browser finds its network), and on
// and on once the game has stopped for it. When a placeholder's call cannot have the rest, the game cannot go on from
// the middle of that call: it stops there, saying so, keeps trying, and once the rest has come starts again from its
// save, as after a lost picture.
//
// A page left open over an update finds the server without its build's rest (the name answers 404 or 410), or the
// network's answer of another build, or a rest that does not join the first file that it has: the page is of a build
// that is gone, and it starts again from its save, which brings the build now served. Should that not mend it, the
// page offers the reload rather than starting again and again. Nothing is downloaded again after that: only a reload
// can bring the build now served. Found in the middle of a placeholder's call, the game stops there and the page starts
// again from the save kept before, without saving again.
var Module = typeof Module !== 'undefined' ? Module : {};
(function () {
  var rest = {file: '@DEFERRED_FILE@', digest: '@DEFERRED_DIGEST@'};
  // The rest's bytes, checked, once a download has brought them.
  var bytes = null;
  var downloading = null;
  var joined = false;
  var stopped = false;
  // Whether the server's build is not this page's, and whether the page has already started again for that lately.
  var outOfDate = false;
  var offerReload = false;
  // Whether the page's own download's latest try failed.
  var failing = false;
  // Whether a placeholder's call is under way, which nothing may be run inside of, least of all a save; and whether
  // the page starts again once the call has stopped the game.
  var inCall = false;
  var startAgainOnceStopped = false;
  // Whether the start is over, from when the rest is joined as soon as it has come.
  var joinWhenCome = false;
  var whenJoined = null;
  Module.deferredCode = new Promise(function (resolve) { whenJoined = resolve; });
  // How the rest of the program came: 'fetched' ahead of need, or 'waited' for by a call that needed it, with the
  // milliseconds that call was held; and when it was joined, in the page's time.
  Module.deferredCodeArrival = null;
  // The downloads of the rest that failed, refused, cut short or of another build.
  Module.deferredCodeFailures = 0;

  function address() {
    return locateFile(rest.file);
  }

  function failed(error) {
    Module.deferredCodeFailures += 1;
    failing = true;
    console.warn('Fetching ' + rest.file + ' again (' + (error && error.message || error) + ')');
  }

  // The wait before a download is tried again, doubling up to half a minute: from a second while the game stands
  // stopped for it, from two otherwise. It is cut short when the browser finds its network again.
  var wake = null;
  // The tries of a download while the game plays on without the rest; after them it is tried again only once the
  // browser finds its network, or once a call that needs the rest has stopped the game.
  var triesWhilePlaying = 6;
  // The tries of the download under way that failed, counted afresh when the game stops.
  var attempt = 0;
  function pauseBefore(tries) {
    var seconds = Math.min(30, Math.pow(2, stopped ? tries - 1 : tries));
    return new Promise(function (resolve) {
      var over = function () {
        wake = null;
        resolve();
      };
      var timer = setTimeout(over, seconds * 1000);
      wake = function () {
        clearTimeout(timer);
        over();
      };
    });
  }
  window.addEventListener('online', function () {
    if (wake) return wake();
    if (joined || downloading || outOfDate) return;
    if (joinWhenCome && !stopped) joinOnceHere();
    else download();
  });

  // SHA-256, for a download that must be checked at once, on the game's thread.
  var rounds = new Uint32Array([
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5, 0xd807aa98,
    0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174, 0xe49b69c1, 0xefbe4786,
    0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da, 0x983e5152, 0xa831c66d, 0xb00327c8,
    0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967, 0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13,
    0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85, 0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819,
    0xd6990624, 0xf40e3585, 0x106aa070, 0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a,
    0x5b9cca4f, 0x682e6ff3, 0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7,
    0xc67178f2]);
  function digestBegin(data) {
    var padded = new Uint8Array((((data.length + 8) >> 6) + 1) << 6);
    padded.set(data);
    padded[data.length] = 0x80;
    var view = new DataView(padded.buffer);
    view.setUint32(padded.length - 8, Math.floor(data.length / 0x20000000));
    view.setUint32(padded.length - 4, (data.length * 8) >>> 0);
    return {h: new Uint32Array([0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab,
                                0x5be0cd19]),
            view: view, length: padded.length, offset: 0, w: new Int32Array(64)};
  }

  // Takes in the blocks up to `end` (or the last); says whether the digest is whole.
  function digestOn(state, end) {
    var h = state.h, view = state.view, w = state.w;
    end = Math.min(end, state.length);
    for (var offset = state.offset; offset < end; offset += 64) {
      var i;
      for (i = 0; i < 16; ++i) w[i] = view.getInt32(offset + 4 * i);
      for (i = 16; i < 64; ++i) {
        var x = w[i - 15], y = w[i - 2];
        var s0 = (x >>> 7 | x << 25) ^ (x >>> 18 | x << 14) ^ (x >>> 3);
        var s1 = (y >>> 17 | y << 15) ^ (y >>> 19 | y << 13) ^ (y >>> 10);
        w[i] = (w[i - 16] + s0 + w[i - 7] + s1) | 0;
      }
      var a = h[0] | 0, b = h[1] | 0, c = h[2] | 0, d = h[3] | 0, e = h[4] | 0, f = h[5] | 0, g = h[6] | 0,
          k = h[7] | 0;
      for (i = 0; i < 64; ++i) {
        var t1 = (k + ((e >>> 6 | e << 26) ^ (e >>> 11 | e << 21) ^ (e >>> 25 | e << 7)) + ((e & f) ^ (~e & g)) +
                  rounds[i] + w[i]) | 0;
        var t2 = (((a >>> 2 | a << 30) ^ (a >>> 13 | a << 19) ^ (a >>> 22 | a << 10)) + ((a & b) ^ (a & c) ^ (b & c))) | 0;
        k = g;
        g = f;
        f = e;
        e = (d + t1) | 0;
        d = c;
        c = b;
        b = a;
        a = (t1 + t2) | 0;
      }
      h[0] += a;
      h[1] += b;
      h[2] += c;
      h[3] += d;
      h[4] += e;
      h[5] += f;
      h[6] += g;
      h[7] += k;
    }
    state.offset = end;
    return end === state.length;
  }

  function digestEnd(state) {
    return hex(new Uint8Array(state.h.buffer).map(function (_, at, all) { return all[at ^ 3]; }));
  }

  function digestNow(data) {
    var state = digestBegin(data);
    digestOn(state, state.length);
    return digestEnd(state);
  }

  // On the game's thread a slice at a time, between its frames.
  function digestInSlices(data) {
    var state = digestBegin(data);
    return new Promise(function (resolve) {
      var slice = function () {
        if (digestOn(state, state.offset + (1 << 17))) return resolve(digestEnd(state));
        setTimeout(slice, 0);
      };
      slice();
    });
  }

  function hex(digest) {
    var text = '';
    for (var i = 0; i < digest.length; ++i) text += (digest[i] < 16 ? '0' : '') + digest[i].toString(16);
    return text;
  }

  // Away from the game's thread where the browser can (only a secure page has it).
  function digestLater(data) {
    if (!(window.crypto && crypto.subtle)) return digestInSlices(data);
    return crypto.subtle.digest('SHA-256', data).then(function (digest) { return hex(new Uint8Array(digest)); });
  }

  function ofThisBuild(digest) {
    if (digest !== rest.digest) throw new Error('what came is not of this build');
  }

  // Whether the server answers that it has no file of this name.
  function gone(status) {
    return status === 404 || status === 410;
  }

  var startedAgainAt = 'islekeep-started-again-for-a-new-build';
  function outdated(why) {
    if (outOfDate || joined) return;
    outOfDate = true;
    var before = 0;
    try {
      before = Number(sessionStorage.getItem(startedAgainAt)) || 0;
    } catch (error) {}
    if (Date.now() - before > 60000) {
      console.warn('This page is of a build that the server no longer has (' + why + '): it starts again');
      try {
        sessionStorage.setItem(startedAgainAt, String(Date.now()));
      } catch (error) {}
      // In the middle of a call, the game is stopped first (see Module.loadSplitModule).
      if (!inCall) return startAgain();
      startAgainOnceStopped = true;
      return;
    }
    // Starting again a moment ago did not mend it: the player is offered the reload once the game cannot go on.
    console.warn('This page is of a build that the server no longer has (' + why + '), though it has just started ' +
                 'again');
    offerReload = true;
    if (stopped) tellStopped();
  }

  function join(module, arrival) {
    // Its table entries replace the placeholders; memory, table and globals are the program's own. A rest of this
    // build that does not fit the first file is beside a first file of another build.
    try {
      new WebAssembly.Instance(module, {primary: Module.asm});
    } catch (error) {
      outdated('the rest of the program does not join the first file: ' + error.message);
      throw error;
    }
    // The runtime keeps each function that it has read from the table, placeholders among them: from now on it reads
    // them afresh.
    if (typeof wasmTableMirror !== 'undefined') wasmTableMirror.length = 0;
    joined = true;
    arrival.joinedAtMs = performance.now();
    Module.deferredCodeArrival = arrival;
    whenJoined();
  }

  // The rest's checked bytes, or null once the tries are over (see triesWhilePlaying) or the server's build is another.
  function download() {
    if (downloading) return downloading;
    if (outOfDate) return Promise.resolve(null);
    attempt = 0;
    // After an answer of another build the next is asked of the network itself.
    var otherBuild = false;
    var once = function () {
      if (joined) return Promise.resolve(null);
      var fresh = otherBuild;
      otherBuild = false;
      return fetch(address(), fresh ? {cache: 'no-store'} : {}).then(function (response) {
        if (!response.ok) {
          if (gone(response.status)) outdated('the server answered ' + response.status + ' for ' + rest.file);
          throw new Error('the server answered ' + response.status);
        }
        return response.arrayBuffer();
      }).then(function (buffer) {
        var data = new Uint8Array(buffer);
        return digestLater(data).then(function (digest) {
          if (digest !== rest.digest) {
            if (fresh) outdated('the network answered another build\'s ' + rest.file);
            otherBuild = true;
          }
          ofThisBuild(digest);
          bytes = data;
          failing = false;
          outOfDate = false;
          offerReload = false;
          if (stopped) startAgain();
          return data;
        });
      }).catch(function (error) {
        if (joined || bytes) return bytes;
        failed(error);
        attempt += 1;
        // Only a reload brings the build that the server now has; a game that plays on waits for the network, or
        // for a call that needs the rest, to try again.
        if (outOfDate || (!stopped && attempt >= triesWhilePlaying)) {
          downloading = null;
          return null;
        }
        return pauseBefore(attempt).then(once);
      });
    };
    downloading = once();
    return downloading;
  }

  // Once the start is over, the rest is joined as soon as it has come.
  var joinAttempts = 0;
  function joinOnceHere() {
    joinWhenCome = true;
    download().then(function (data) {
      if (!data || joined || stopped) return;
      return WebAssembly.compile(data).then(function (module) {
        if (!joined && !stopped) join(module, {how: 'fetched'});
      });
    }).catch(function (error) {
      // Checked bytes that do not compile or join: fetched again (a page of a build that is gone starts again).
      failed(error);
      bytes = null;
      downloading = null;
      joinAttempts += 1;
      if (!outOfDate && joinAttempts < triesWhilePlaying) pauseBefore(joinAttempts).then(joinOnceHere);
    });
  }

  // A synchronous download comes as text; each character holds one byte.
  function fetchNow() {
    var request = new XMLHttpRequest();
    request.open('GET', address(), false);
    request.overrideMimeType('text/plain; charset=x-user-defined');
    request.send(null);
    if (gone(request.status)) outdated('the server answered ' + request.status + ' for ' + rest.file);
    if (request.status !== 200) throw new Error('the server answered ' + request.status);
    var text = request.responseText;
    var data = new Uint8Array(text.length);
    for (var i = 0; i < text.length; ++i) data[i] = text.charCodeAt(i) & 0xff;
    ofThisBuild(digestNow(data));
    return data;
  }

  function notice(text, reload) {
    document.getElementById('loading').hidden = true;
    document.getElementById('canvas').hidden = true;
    document.getElementById('trouble-text').textContent = text;
    var button = document.getElementById('trouble-reload');
    button.textContent = Module.inSpanish && Module.inSpanish() ? 'Volver a cargar' : 'Reload';
    button.hidden = !reload;
    document.getElementById('trouble').hidden = false;
  }

  function tellStopped() {
    var spanish = Module.inSpanish && Module.inSpanish();
    if (offerReload) {
      return notice(spanish
          ? 'Islekeep se ha actualizado y esta página es de la versión anterior: vuelve a cargarla para seguir ' +
            'jugando desde tu última partida guardada.'
          : 'Islekeep has been updated, and this page is of the version before: reload it to play on from your last ' +
            'save.', true);
    }
    notice(spanish
        ? 'A Islekeep le falta una parte de su programa y no consigue descargarla: comprueba la conexión. El juego ' +
          'volverá a empezar por sí solo desde su última partida guardada en cuanto la tenga.'
        : 'Islekeep is missing a part of its program and cannot download it: check the connection. The game starts ' +
          'again by itself, from its last save, as soon as that part has come.', false);
  }

  // The game stopped in the middle of a call, so nothing of it may run again on this page, least of all a save: no
  // more frames, sound, or calls from the page and its events. The save kept before is let go of as soon as no copy
  // of it is under way, for the page that starts again to take.
  function stop(trouble) {
    stopped = true;
    ABORT = true;
    console.error('The game stopped: the rest of its program did not come (' + (trouble && trouble.message || trouble) +
                  ')');
    if (typeof JSEvents !== 'undefined') JSEvents.removeAllEventListeners();
    Object.keys(Module).forEach(function (name) {
      if (!/^_islekeep_/.test(name)) return;
      var nothing = function () { return 0; };
      Module[name] = nothing;
      if (name in window) window[name] = nothing;
    });
    // The runtime closes the audio too, should the program end after this: closed once, it is not closed again.
    var audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.close) {
      if (audio.state !== 'closed') audio.close().catch(function () {});
      audio.close = function () { return Promise.resolve(); };
    }
    if (Module.islekeepStorage) Module.islekeepStorage.end();
    tellStopped();
    attempt = 0;
    download();
    if (wake) wake();
  }

  // A game that still plays is left first, as a hidden page is, which saves it; the page goes once the browser has
  // taken the save.
  var leaving = false;
  function startAgain() {
    if (!stopped && !leaving && !Module.islekeepClosed && Module.calledRun && Module._islekeep_page_shown) {
      leaving = true;
      Module._islekeep_page_shown(0);
      return setTimeout(startAgain, 0);
    }
    if (Module.saveCopying) return setTimeout(startAgain, 100);
    location.reload();
  }

  // Called by a placeholder, which then calls the function that has taken its place in the table.
  Module.loadSplitModule = function () {
    if (joined) return;
    // Nothing of the game is left to hold: the call ends here, as an ended frame does.
    if (stopped) throw 'unwind';
    var start = performance.now();
    var module = null;
    var trouble = null;
    inCall = true;
    if (bytes) {
      try {
        module = new WebAssembly.Module(bytes);
      } catch (error) {
        trouble = error;
      }
    }
    // A download there and then holds the page until it ends, which on a stalled network is when the browser gives
    // up: it is tried once, and not at all offline, when the page's own download has just failed, or when the
    // server's build is another.
    if (!module && navigator.onLine === false) trouble = 'the browser is offline';
    else if (!module && failing) trouble = 'the download of the rest of the program has just failed';
    else if (!module && outOfDate) trouble = 'the server has another build';
    else if (!module) {
      try {
        module = new WebAssembly.Module(fetchNow());
      } catch (error) {
        trouble = error;
        failed(error);
      }
    }
    if (module) {
      try {
        join(module, {how: 'waited', heldMs: performance.now() - start});
      } catch (error) {
        trouble = error;
      }
    }
    inCall = false;
    if (!joined) {
      stop(trouble);
      if (startAgainOnceStopped) startAgain();
      throw 'unwind';
    }
    console.warn('The game waited ' + Math.round(Module.deferredCodeArrival.heldMs) + ' ms for the rest of its program');
  };

  // The download begins once the start has everything that it waits for, so that it never shares the network with
  // the first download, and goes on while the program starts. What the start waits for is known once the steps
  // before it have run, this one last.
  var waitsKnown = false;
  var told = Module.monitorRunDependencies;
  Module.monitorRunDependencies = function (left) {
    if (told) told(left);
    if (left === 0 && waitsKnown) download();
  };
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    waitsKnown = true;
    if (runDependencies === 0) download();
  });
  Module.postRun = Module.postRun || [];
  // The start's frames are the game's heaviest, and the compile (on the browser's threads, which share the phone's
  // cores with the game's) and the join (a task on the game's thread) beside them put off the first frame of play.
  // They wait for the first frame of play (the buy button shows its price, or on an event island its timer), looked
  // for every few frames however long a slow phone's start takes, then for a moment when the page is idle. A start
  // that never comes to play (a notice, a lost context) joins after a while all the same.
  var framesBetweenLooks = 6;
  var framesAtMost = 1800;
  function playing() {
    if (!Module._islekeep_locate) return false;
    var top = stackSave();
    try {
      var shown = function (path) { return JSON.parse(UTF8ToString(Module._islekeep_locate(allocateUTF8OnStack(path)))); };
      return shown('BuySize/Buy/Price/Cost').some(function (each) { return each.text; }) ||
          shown('BuySize/Buy/Timer').length > 0;
    } catch (error) {
      return false;
    } finally {
      stackRestore(top);
    }
  }
  Module.postRun.push(function () {
    var frames = 0;
    var count = function () {
      ++frames;
      if (!joined && frames < framesAtMost && (frames % framesBetweenLooks !== 0 || !playing()))
        return requestAnimationFrame(count);
      if (window.requestIdleCallback) requestIdleCallback(joinOnceHere, {timeout: 500});
      else setTimeout(joinOnceHere, 0);
    };
    requestAnimationFrame(count);
  });
})();
