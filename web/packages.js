// The game's files come in three packages, each a file of the files' bytes one after another and a list of where
// each one lies. islekeep.data holds what the first frame of play needs, and the game starts once it is unpacked;
// islekeep-effects.data and then islekeep-music.data are fetched after that, one after the other, while the game
// plays, and the game takes its effects and tracks up as they come.
// The page starts the first download itself (Module.firstPackage), with its bar; a download that fails is tried
// again, later and later, for as long as the page is open, and the game plays on without what has not come.
var Module = typeof Module !== 'undefined' ? Module : {};
(function () {
  function wait(seconds) {
    return new Promise(function (resolve) { setTimeout(resolve, seconds * 1000); });
  }

  function persistently(url) {
    var attempt = 0;
    var once = function () {
      return fetch(url).then(function (response) {
        if (!response.ok) throw new Error('the server answered ' + response.status);
        return response.arrayBuffer();
      }).catch(function (error) {
        attempt += 1;
        console.warn('Fetching ' + url + ' again (' + (error && error.message || error) + ')');
        return wait(Math.min(30, Math.pow(2, attempt))).then(once);
      });
    };
    return once();
  }

  function fetchPackage(name) {
    return Promise.all([persistently(name + '.json'), persistently(name)]);
  }

  // Writes each file of a package where the game looks for it.
  function unpack(listing, bytes) {
    var files = JSON.parse(new TextDecoder().decode(listing)).files;
    var data = new Uint8Array(bytes);
    files.forEach(function (file) {
      var name = file.filename;
      FS.mkdirTree(name.slice(0, name.lastIndexOf('/')) || '/');
      // Written beside and then renamed, so that the game never reads half a file.
      FS.writeFile(name + '.part', data.subarray(file.start, file.end));
      FS.rename(name + '.part', name);
    });
  }

  var first = Module.firstPackage || fetchPackage('islekeep.data');
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    addRunDependency('islekeep.data');
    first.then(function (parts) {
      unpack(parts[0], parts[1]);
      removeRunDependency('islekeep.data');
    });
  });
  // A later package that came but cannot be unpacked (a network's sign-in page in place of its list, a file cut
  // short) is fetched again, as one that did not come.
  function laterPackage(name) {
    var attempt = 0;
    var once = function () {
      return fetchPackage(name).then(function (parts) {
        unpack(parts[0], parts[1]);
      }).catch(function (error) {
        attempt += 1;
        console.warn('Unpacking ' + name + ' again (' + (error && error.message || error) + ')');
        return wait(Math.min(30, Math.pow(2, attempt))).then(once);
      });
    };
    return once();
  }

  Module.postRun = Module.postRun || [];
  Module.postRun.push(function () {
    laterPackage('islekeep-effects.data').then(function () {
      return laterPackage('islekeep-music.data');
    }).then(function () {
      if (Module.registerWorker) Module.registerWorker();
    });
  });
})();
