// The game's files come in four packages, each a file of the files' bytes one after another and a list of where
// each one lies. islekeep.data holds what the first island needs, and the game starts once it is unpacked;
// islekeep-art.data (the other pictures, whose sizes the first package lists) and, beside it, islekeep-effects.data
// and then islekeep-music.data are fetched after that while the game plays, and the game takes its pictures, effects
// and tracks up as they come.
// The page starts the first download itself (Module.firstPackage), with its bar, and fetches it again for this script
// (Module.fetchFirstPackage); a download that fails is tried again, later and later, for as long as the page is open,
// and the game plays on without what has not come.
var Module = typeof Module !== 'undefined' ? Module : {};
// The page holds the game's start back with these while it has nothing to draw on.
Module.holdStart = function (reason) { addRunDependency(reason); };
Module.releaseStart = function (reason) { removeRunDependency(reason); };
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

  // Writes each file of a package where the game looks for it. The first package is written at once, as soon as it
  // has come. A later one is written while the game plays, a few milliseconds at a time in the moments when the page
  // has nothing else to do (a package of pictures is hundreds of files, a third of a second's work on a slow phone),
  // so that it lengthens none of the game's frames, and each file beside its place and then renamed, so that the game
  // never reads half a file. Gives a promise of the files' being written.
  var sliceMs = 4;
  // Where the browser offers no idle moment for a while, as through a slow phone's busy start, a slice is written
  // all the same, once that while is over; a browser without idle moments to offer writes a slice after each task.
  var idleWaitMs = 250;
  var whenIdle = typeof requestIdleCallback === 'function'
      ? function (then) { requestIdleCallback(then, {timeout: idleWaitMs}); }
      : function (then) { setTimeout(then, 0); };
  // How long a slice may take in the moment that the browser offers.
  function sliceOf(moment) {
    return moment && !moment.didTimeout ? Math.min(sliceMs, moment.timeRemaining()) : sliceMs;
  }
  // A file of the first package holds its bytes where they lie in the package, uncopied. It is made before the
  // program's memory exists, so not through a write, which looks at that memory. It is made in its folder's node
  // itself, which is looked up once for all its files: walking each file's whole path took most of the unpacking
  // on a slow phone.
  var regularFile = 33206;  // S_IFREG | 0666, as FS.create makes a file.
  var folderNodes = {};
  function place(folder, name, bytes) {
    var parent = folderNodes[folder] || (folderNodes[folder] = FS.lookupPath(folder).node);
    var base = name.slice(name.lastIndexOf('/') + 1);
    var there = Object.prototype.hasOwnProperty.call(parent.contents, base);
    var node = there ? parent.contents[base] : parent.node_ops.mknod(parent, base, regularFile, 0);
    node.contents = bytes;
    node.usedBytes = bytes.length;
    node.timestamp = Date.now();
  }
  function unpack(listing, bytes, whilePlaying) {
    var files = JSON.parse(new TextDecoder().decode(listing)).files;
    var data = new Uint8Array(bytes);
    var folders = {};
    var next = 0;
    var write = function (file) {
      var name = file.filename;
      if (file.end > data.length) throw new Error('the package ends before ' + name);
      var folder = name.slice(0, name.lastIndexOf('/')) || '/';
      if (!folders[folder]) {
        FS.mkdirTree(folder);
        folders[folder] = true;
      }
      if (!whilePlaying) return place(folder, name, data.subarray(file.start, file.end));
      // The package's bytes are this script's own, so the file takes them uncopied, as a first package's do.
      FS.writeFile(name + '.part', data.subarray(file.start, file.end), {canOwn: true});
      FS.rename(name + '.part', name);
    };
    if (!whilePlaying) {
      // Nothing is written of a package that is cut short, so that one fetched again finds no file half there.
      files.forEach(function (file) {
        if (file.end > data.length) throw new Error('the package ends before ' + file.filename);
      });
      files.forEach(write);
      return Promise.resolve();
    }
    return new Promise(function (resolve, reject) {
      var some = function (moment) {
        try {
          var start = performance.now();
          var slice = sliceOf(moment);
          // A file at least, however short the moment.
          if (next < files.length) {
            do write(files[next++]);
            while (next < files.length && performance.now() - start < slice);
          }
        } catch (error) {
          return reject(error);
        }
        if (next < files.length) whenIdle(some);
        else resolve();
      };
      whenIdle(some);
    });
  }

  // A package that came but cannot be unpacked (a network's sign-in page in place of its list, a file cut short) is
  // fetched again, as one that did not come: the first one before the game starts, a later one while it plays.
  // The first one is written as soon as it has come, while the program may still be compiling (this script has
  // run whole by then, so the file system is there), and the game starts once it is written.
  var first = Module.firstPackage || fetchPackage('islekeep.data');
  var firstWritten = false;
  var whenFirstWritten = null;
  var attempt = 0;
  var take = function (parts) {
    if (Module.mark) Module.mark('first package came');
    try {
      unpack(parts[0], parts[1]);
    } catch (error) {
      attempt += 1;
      console.warn('Unpacking islekeep.data again (' + (error && error.message || error) + ')');
      return wait(Math.min(30, Math.pow(2, attempt))).then(function () {
        // Through the page where it counts the first package into its bar.
        return Module.fetchFirstPackage ? Module.fetchFirstPackage() : fetchPackage('islekeep.data');
      }).then(take);
    }
    firstWritten = true;
    if (Module.mark) Module.mark('first package written');
    if (whenFirstWritten) whenFirstWritten();
  };
  first.then(take);
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    if (firstWritten) return;
    addRunDependency('islekeep.data');
    whenFirstWritten = function () { removeRunDependency('islekeep.data'); };
  });
  function laterPackage(name) {
    var attempt = 0;
    var once = function () {
      return fetchPackage(name).then(function (parts) {
        return unpack(parts[0], parts[1], true);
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
    // The pictures and the sounds come side by side, so that the sounds never wait on the pictures.
    // The music, the largest and the least needed, waits for the rest of the program too, which a call may wait on.
    Promise.all([laterPackage('islekeep-art.data'), laterPackage('islekeep-effects.data').then(function () {
      return Module.deferredCode;
    }).then(function () {
      return laterPackage('islekeep-music.data');
    })]).then(function () {
      if (Module.registerWorker) Module.registerWorker();
    });
  });
})();
