// Before the program starts (--pre-js): the save folder. The desktop's save files (data.json, its backup)
// live in /save, kept in the browser's IndexedDB: it is read back before main, and stored after every frame
// that saved. IndexedDB stores all the folder's changes in one transaction, so closing the tab, reloading or
// losing power leaves either the last stored folder or the one before it, never a mix.
var Module = typeof Module !== 'undefined' ? Module : {};
Module.preRun = Module.preRun || [];
Module.preRun.push(function() {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('idlefarm-save');
  FS.syncfs(true, function(error) {
    if (error) console.error('idlefarm: cannot read the save kept by this browser: ' + error);
    removeRunDependency('idlefarm-save');
  });
});

// One store at a time: a save during a store is stored right after it.
Module.farmStoredSaves = 0;
Module.farmStoreSaves = (function() {
  var storing = false, again = false;
  return function store() {
    if (storing) {
      again = true;
      return;
    }
    storing = true;
    FS.syncfs(false, function(error) {
      storing = false;
      if (error) {
        console.error('idlefarm: cannot store the save in this browser: ' + error);
      } else {
        ++Module.farmStoredSaves;
      }
      if (!again) return;
      again = false;
      store();
    });
  };
})();
