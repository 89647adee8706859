// Before the game starts, its data folder is filled from the browser's own storage (IndexedDB), where each save is
// copied back once written. Storage that the browser refuses, as a private window may, leaves the game in a folder
// that lasts as long as the page, and the game is told so.
var Module = typeof Module !== 'undefined' ? Module : {};
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var folder = '/save';
  FS.mkdir(folder);
  if (typeof indexedDB === 'undefined' || !indexedDB) {
    Module.storageTrouble = 'this browser has no storage for pages';
    return;
  }
  try {
    FS.mount(IDBFS, {}, folder);
  } catch (error) {
    Module.storageTrouble = String(error && error.message || error);
    return;
  }
  addRunDependency('save');
  FS.syncfs(true, function (error) {
    if (error) Module.storageTrouble = String(error && error.message || error);
    removeRunDependency('save');
  });
  // Asked for once: the browser may then keep the save even when it runs short of space.
  if (navigator.storage && navigator.storage.persist)
    navigator.storage.persist().catch(function () {});
});
