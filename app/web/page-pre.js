// Before the program starts (--pre-js): the save folder. The desktop's save files (data.json, its backup)
// live in /save, kept in the browser's IndexedDB: it is read back before main, and stored after every frame
// that saved. IndexedDB stores all the folder's changes in one transaction, so closing the tab, reloading or
// losing power leaves either the last stored folder or the one before it, never a mix; the last save also
// waits in localStorage until it is stored.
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

// One store at a time: a save during a store is stored right after it. IndexedDB stores asynchronously, and
// a reload or a closed tab may end a store before it commits; so each save is also kept at once in
// localStorage, which a closing page still writes, until a store has taken it. The program goes on from that
// copy at its next start (farmTakeUnstoredSave).
var farmUnstoredKey = 'idlefarm-unstored-save';
Module.farmStoredSaves = 0;
Module.farmStoreSaves = (function() {
  var storing = false, again = false;
  function keepUnstored() {
    if (!FS.analyzePath('/save/data.json').exists) return;
    try {
      localStorage.setItem(farmUnstoredKey, FS.readFile('/save/data.json', {encoding: 'utf8'}));
    } catch (error) {
      console.warn('idlefarm: cannot keep the save in localStorage: ' + error);
    }
  }
  return function store() {
    keepUnstored();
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
        if (!again) localStorage.removeItem(farmUnstoredKey);
      }
      if (!again) return;
      again = false;
      store();
    });
  };
})();

// The save kept while the page closed and not stored since; '' when there is none.
Module.farmTakeUnstoredSave = function() {
  try {
    return localStorage.getItem(farmUnstoredKey) || '';
  } catch (error) {
    return '';
  }
};
