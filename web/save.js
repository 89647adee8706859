// Before the game starts, its data folder is filled from the browser's own storage (IndexedDB), where each save is
// copied back once written. Storage that the browser refuses, as a private window may, leaves the game in a folder
// that lasts as long as the page, and the game is told so.
//
// One page of the game plays at a time for a site: a second one, in another tab or window, would write over what
// the first one saved, so it says that the game is open elsewhere and does not start, as the desktop's second copy
// does.
var Module = typeof Module !== 'undefined' ? Module : {};
Module.preRun = Module.preRun || [];

// The copy in IndexedDB, kept in the layout that emscripten's IDBFS reads: one database named after the folder, each
// file and folder a record under its path. Every copy is one transaction, so the stored save is never half old.
Module.islekeepStorage = (function () {
  var folder = '/save';
  var storeName = 'FILE_DATA';
  // How the game is told of a copy; WebPage reads the same numbers.
  var outcome = {kept: 0, full: 1, cleared: 2, other: 3};
  var database = null;
  var everOpened = false;
  // The browser cleared the site's storage since the last copy that it kept.
  var cleared = false;
  var copying = false;
  var again = false;
  var ended = false;
  var releasePage = null;
  // Whether the game runs, and so can be told how a copy went; what it is to be told once it does.
  var running = false;
  var untold = null;
  // This page may not play, and keeps no connection.
  var lettingGo = false;

  function forget(db) {
    if (database !== db) return;
    database = null;
    if (typeof IDBFS !== 'undefined') delete IDBFS.dbs[folder];
    try { db.close(); } catch (ignored) {}
  }

  // `early` is an open made before this page may play: it takes the database as it stands, and leaves a change of
  // its layout to the open made once the page holds the lock, for the page that plays may still have it open.
  function open(answer, early) {
    if (database) return answer(null, database);
    var answered = false;
    var callback = function (error, db) {
      if (answered) return;
      answered = true;
      answer(error, db);
    };
    var request;
    try {
      request = indexedDB.open(folder, IDBFS.DB_VERSION);
    } catch (error) {
      return callback(error);
    }
    request.onupgradeneeded = function (event) {
      if (early && event.oldVersion !== 0) return request.transaction.abort();
      // A database made afresh after one was open means that the browser removed it meanwhile.
      if (everOpened && event.oldVersion === 0) cleared = true;
      var db = request.result;
      var store = db.objectStoreNames.contains(storeName) ? request.transaction.objectStore(storeName)
                                                           : db.createObjectStore(storeName);
      if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', {unique: false});
    };
    request.onsuccess = function () {
      var db = request.result;
      if (lettingGo) {
        db.close();
        return callback(new Error('the game is open in another page'));
      }
      // The browser closes it when the site's data is cleared, as its settings or the player may do at any time.
      db.onclose = function () {
        forget(db);
        cleared = true;
        if (!copying) report(new Error('the browser cleared the storage of the page'));
      };
      // Another page that needs the database changed: this one lets it go, and opens it again when it next copies.
      db.onversionchange = function () { forget(db); };
      database = db;
      everOpened = true;
      IDBFS.dbs[folder] = db;
      callback(null, db);
    };
    request.onerror = function (event) {
      event.preventDefault();
      callback(request.error || new Error('the browser did not open its storage'));
    };
    request.onblocked = function () { callback(new Error('the storage is held by another page')); };
  }

  // What the folder holds now, each entry as IDBFS stores it.
  function localEntries() {
    var entries = {};
    var failure = null;
    IDBFS.getLocalSet({mountpoint: folder}, function (error, set) {
      if (error) { failure = error; return; }
      Object.keys(set.entries).forEach(function (path) {
        IDBFS.loadLocalEntry(path, function (error, entry) {
          if (error) failure = failure || error;
          else entries[path] = entry;
        });
      });
    });
    if (failure) throw failure;
    return entries;
  }

  // Puts what changed in the folder into the database, and takes out what left it. `done` is called once, with the
  // error when the browser did not keep the copy.
  function copyOnce(done) {
    open(function (error, db) {
      if (error) return done(error);
      var finished = false;
      var finish = function (error) {
        if (finished) return;
        finished = true;
        if (error) forget(db);
        done(error);
      };
      var transaction;
      try {
        transaction = db.transaction([storeName], 'readwrite');
      } catch (error) {
        return finish(error);
      }
      transaction.oncomplete = function () { finish(null); };
      transaction.onabort = function () {
        finish(transaction.error || new Error('the browser abandoned the copy'));
      };
      var abandon = function (error) {
        finish(error);
        try { transaction.abort(); } catch (ignored) {}
      };
      var local;
      try {
        local = localEntries();
      } catch (error) {
        return abandon(error);
      }
      var store = transaction.objectStore(storeName);
      var stored = {};
      var keys = store.index('timestamp').openKeyCursor();
      keys.onsuccess = function () {
        var cursor = keys.result;
        if (cursor) {
          stored[cursor.primaryKey] = cursor.key;
          cursor.continue();
          return;
        }
        try {
          Object.keys(local).forEach(function (path) {
            var entry = local[path];
            if (stored[path] && stored[path].getTime() === entry.timestamp.getTime()) return;
            store.put(entry, path);
          });
          Object.keys(stored).forEach(function (path) {
            if (!(path in local)) store.delete(path);
          });
        } catch (error) {
          abandon(error);
        }
      };
    });
  }

  function release() {
    if (releasePage) releasePage();
    releasePage = null;
  }

  function report(error) {
    var kind = outcome.kept;
    var trouble = '';
    if (error) {
      kind = cleared ? outcome.cleared : error.name === 'QuotaExceededError' ? outcome.full : outcome.other;
      trouble = String(error.message || error.name || error) || 'unknown trouble';
      Module.saveTroubles = (Module.saveTroubles || 0) + 1;
    } else {
      cleared = false;
      Module.savesKept = (Module.savesKept || 0) + 1;
    }
    Module.saveKeptLast = !error;
    if (ended) return;
    // The browser may clear the storage before the game runs, while the program still compiles: the game is told
    // once it runs, of the last of what happened meanwhile.
    if (!running) {
      untold = {kind: kind, trouble: trouble};
      return;
    }
    tell(kind, trouble);
  }

  function tell(kind, trouble) {
    var top = stackSave();
    Module._islekeep_saved_to_browser(kind, allocateUTF8OnStack(trouble));
    stackRestore(top);
  }

  Module.postRun = Module.postRun || [];
  Module.postRun.push(function () {
    running = true;
    var waiting = untold;
    untold = null;
    if (waiting && !ended) tell(waiting.kind, waiting.trouble);
  });

  return {
    folder: folder,
    // Copies the folder to the database. A copy asked for while one runs follows it, once.
    copy: function () {
      if (copying) {
        again = true;
        return;
      }
      copying = true;
      again = false;
      Module.saveCopying = true;
      copyOnce(function (error) {
        copying = false;
        if (again) return Module.islekeepStorage.copy();
        Module.saveCopying = false;
        report(error);
        if (ended) release();
      });
    },
    // The game has ended: the page lets another one play once its last copy is done.
    end: function () {
      ended = true;
      if (!copying) release();
    },
    open: open,
    // A page that may not play lets the database go, for the page that plays to change as it needs.
    letGo: function () {
      lettingGo = true;
      if (database) forget(database);
    },
    holdPage: function (release) { releasePage = release; },
  };
})();

// The lock is asked for and the database opened as soon as this script has run whole, while the program may still be
// compiling. The folder is filled with what was read once the program's memory is there (a file written into the
// folder looks at that memory), before the game starts.
(function () {
  var settled = false;
  var whenSettled = null;
  var mounted = false;
  var openError = null;
  // What the database holds, each entry as IDBFS stores it, by its path.
  var read = {};
  function settle() {
    if (Module.mark) Module.mark('save read');
    settled = true;
    Module.saveRead = true;
    if (whenSettled) whenSettled();
  }

  Module.preRun.push(function () {
    addRunDependency('save');
    var fill = function () {
      var filled = function (error) {
        if (error) Module.storageTrouble = String(error && error.message || error);
        removeRunDependency('save');
      };
      if (!mounted) return filled(null);
      if (openError) return filled(openError);
      // Folders before the files in them.
      var paths = Object.keys(read).sort();
      for (var i = 0; i < paths.length; ++i) {
        var failure = null;
        IDBFS.storeLocalEntry(paths[i], read[paths[i]], function (error) { failure = error; });
        if (failure) return filled(failure);
      }
      filled(null);
    };
    if (settled) fill();
    else whenSettled = fill;
  });

  Promise.resolve().then(function () {
    var storage = Module.islekeepStorage;
    FS.mkdir(storage.folder);

    // The database is opened at once, beside the request for the lock, as the browser may take a while to answer
    // either at a start; the save is read only once the lock is held, so that a copy which the page before this one
    // still makes as it goes is read whole. What opening it came to waits in `reached` until then.
    var reached = null;
    var locked = false;
    function arrive(then) {
      reached = then;
      if (locked) then();
    }
    function connect() {
      if (typeof indexedDB === 'undefined' || !indexedDB) {
        return arrive(function () {
          Module.storageTrouble = 'this browser has no storage for pages';
          settle();
        });
      }
      try {
        FS.mount(IDBFS, {}, storage.folder);
      } catch (error) {
        return arrive(function () {
          Module.storageTrouble = String(error && error.message || error);
          settle();
        });
      }
      mounted = true;
      // The connection opened here then serves every copy. It is asked for again once the lock is held, which
      // takes the one opened here unless the browser closed it meanwhile, as when it cleared the site's storage.
      storage.open(function () {
        arrive(function () {
          // Asked for once: the browser may then keep the save even when it runs short of space.
          if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
          storage.open(function (error, db) {
            if (error) {
              openError = error;
              return settle();
            }
            readAll(db, function (error) {
              openError = error;
              settle();
            });
          });
        });
      }, true);
    }
    function open() {
      if (locked) return;
      locked = true;
      if (reached) reached();
    }

    // Reads every entry of the database in one transaction, its paths and its entries in a request each (every
    // browser with WebGL 2 has both), rather than a request for each file.
    function readAll(db, done) {
      var finished = false;
      var finish = function (error) {
        if (finished) return;
        finished = true;
        done(error);
      };
      var fail = function (error) { finish(error || new Error('the browser did not read the save')); };
      var paths;
      var entries;
      try {
        var transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readonly');
        transaction.onabort = function () { fail(transaction.error); };
        var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
        paths = store.getAllKeys();
        entries = store.getAll();
      } catch (error) {
        return fail(error);
      }
      // The requests of a transaction are answered in the order they were made, both in the order of the paths.
      entries.onsuccess = function () {
        var keys = paths.result || [];
        var values = entries.result || [];
        if (keys.length !== values.length) return fail(null);
        for (var i = 0; i < keys.length; ++i) {
          if (!values[i]) return fail(null);
          read[keys[i]] = values[i];
        }
        finish(null);
      };
    }

    function refuse() {
      console.error('Islekeep cannot run: the game is already open in another tab or window');
      storage.letGo();
      var spanish = (navigator.language || '').slice(0, 2) == 'es';
      // This script may run before the page is read whole.
      var tell = function () {
        document.getElementById('loading').hidden = true;
        document.getElementById('trouble-text').textContent = spanish
            ? 'Islekeep ya está abierto en otra pestaña o ventana. Ciérralo y vuelve a cargar esta página para jugar aquí.'
            : 'Islekeep is already open in another tab or window. Close it, then reload this page to play here.';
        document.getElementById('trouble').hidden = false;
      };
      if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', tell);
      else tell();
    }

    connect();
    // Without locks, as in an old browser, the page plays as it always did.
    if (!navigator.locks || !navigator.locks.request) return open();
    // A page that reloads may ask before the browser has let the page before it go, so a lock held elsewhere is
    // asked for again a few times over a second before this page gives way.
    var tries = 0;
    var ask = function () {
      navigator.locks.request('islekeep-save', {ifAvailable: true}, function (lock) {
        if (!lock) {
          tries += 1;
          // Nothing more is done after the last try, so the game never starts here.
          if (tries < 6) setTimeout(ask, 200);
          else refuse();
          return;
        }
        open();
        // Held for as long as the page plays.
        return new Promise(storage.holdPage);
      }).catch(function (error) {
        console.warn('The game cannot tell whether it is open elsewhere:', error && error.message);
        open();
      });
    };
    ask();
  });
})();
