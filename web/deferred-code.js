// The program comes in two files: the code that the start and a new player's first minutes run, and the rest
// (islekeep.deferred.wasm beside islekeep.wasm), which nothing before the first frame of play waits for. Until the
// rest is there, each function of it stands in the program's table as a placeholder. The rest is fetched as soon as the
// game draws its first frame, compiled away from the game's thread and joined to the program the moment it is
// compiled, which puts every function in its place. A placeholder called before then fetches and compiles the rest
// there and then, holding the game for as long as that takes; a download that fails is tried again.
var Module = typeof Module !== 'undefined' ? Module : {};
(function () {
  var compiled = null;
  var joined = false;
  var whenJoined = null;
  Module.deferredCode = new Promise(function (resolve) { whenJoined = resolve; });
  // How the rest of the program came: 'fetched' ahead of need, or 'waited' for by a call that needed it, with the
  // milliseconds that call was held.
  Module.deferredCodeArrival = null;

  function wait(seconds) {
    return new Promise(function (resolve) { setTimeout(resolve, seconds * 1000); });
  }

  function file() {
    return wasmBinaryFile.slice(0, -'.wasm'.length) + '.deferred.wasm';
  }

  function join(module) {
    if (joined) return;
    // Its table entries replace the placeholders; memory, table and globals are the program's own.
    new WebAssembly.Instance(module, {primary: Module.asm});
    joined = true;
    whenJoined();
  }

  function fetchAhead() {
    var attempt = 0;
    var once = function () {
      if (joined) return Promise.resolve();
      return fetch(file()).then(function (response) {
        if (!response.ok) throw new Error('the server answered ' + response.status);
        return response.arrayBuffer();
      }).then(function (bytes) {
        return WebAssembly.compile(bytes);
      }).then(function (module) {
        compiled = compiled || module;
        if (!joined) {
          join(compiled);
          Module.deferredCodeArrival = Module.deferredCodeArrival || {how: 'fetched'};
        }
      }).catch(function (error) {
        if (joined) return;
        attempt += 1;
        console.warn('Fetching ' + file() + ' again (' + (error && error.message || error) + ')');
        return wait(Math.min(30, Math.pow(2, attempt))).then(once);
      });
    };
    return once();
  }

  // A synchronous download comes as text; each character holds one byte.
  function fetchNow() {
    var request = new XMLHttpRequest();
    request.open('GET', file(), false);
    request.overrideMimeType('text/plain; charset=x-user-defined');
    request.send(null);
    if (request.status !== 200) throw new Error('the server answered ' + request.status);
    var text = request.responseText;
    var bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i) & 0xff;
    return bytes;
  }

  // Called by a placeholder, which then calls the function that has taken its place in the table.
  Module.loadSplitModule = function () {
    if (joined) return;
    var start = performance.now();
    var trouble = null;
    for (var attempt = 0; attempt < 3 && !compiled; ++attempt) {
      try {
        compiled = new WebAssembly.Module(fetchNow());
      } catch (error) {
        trouble = error;
        console.warn('Fetching ' + file() + ' again (' + (error && error.message || error) + ')');
      }
    }
    if (!compiled) throw new Error('The rest of the game\'s program did not come: ' + (trouble && trouble.message));
    join(compiled);
    Module.deferredCodeArrival = {how: 'waited', heldMs: performance.now() - start};
    var held = Math.round(Module.deferredCodeArrival.heldMs);
    console.warn('The game waited ' + held + ' ms for the rest of its program');
  };

  Module.postRun = Module.postRun || [];
  Module.postRun.push(function () {
    requestAnimationFrame(function () { fetchAhead(); });
  });
})();
