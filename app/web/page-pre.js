// Before the program starts (--pre-js): the save folder. The desktop's save files (data.json, its backup,
// settings.json, stats.json) live in /save, kept in the browser's IndexedDB, each file an entry of its own: it is read
// back before main, and stored after every frame that saved. IndexedDB stores all the folder's changes in one transaction, so closing the tab, reloading or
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
//
// Chromium writes localStorage to disk seconds or a minute after a change, so a browser that is killed can
// leave on disk a copy that a store had taken, beside a newer save stored since. Each copy therefore has a
// number, and the folder stored with it holds the same number (save-number): a copy whose number is not above
// the stored folder's is older than what IndexedDB holds, and is not taken.
var farmUnstoredKey = 'idlefarm-unstored-save';
var farmNumberFile = '/save/save-number';
Module.farmStoredSaves = 0;

function farmStoredNumber() {
  if (!FS.analyzePath(farmNumberFile).exists) return 0;
  return parseInt(FS.readFile(farmNumberFile, {encoding: 'utf8'}), 10) || 0;
}

// The copy in localStorage as {number, save}, or null. A copy kept by a page from before the numbers is the
// save text alone, and is taken whatever the folder holds, as it was then.
function farmKeptCopy() {
  try {
    var value = localStorage.getItem(farmUnstoredKey);
    if (!value) return null;
    var kept = JSON.parse(value);
    if (typeof kept.number === 'number' && typeof kept.save === 'string') return kept;
    return {number: Infinity, save: value};
  } catch (error) {
    return null;
  }
}

Module.farmStoreSaves = (function() {
  var storing = false, again = false, lastNumber = null;
  function nextNumber() {
    if (lastNumber === null) {
      var kept = farmKeptCopy();
      lastNumber = Math.max(farmStoredNumber(), kept && isFinite(kept.number) ? kept.number : 0);
    }
    return ++lastNumber;
  }
  function keepUnstored() {
    if (!FS.analyzePath('/save/data.json').exists) return;
    var number = nextNumber();
    FS.writeFile(farmNumberFile, String(number));
    try {
      var save = FS.readFile('/save/data.json', {encoding: 'utf8'});
      localStorage.setItem(farmUnstoredKey, JSON.stringify({number: number, save: save}));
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

// The save kept while the page closed and not stored since; '' when there is none, or when the stored
// folder is as new.
Module.farmTakeUnstoredSave = function() {
  var kept = farmKeptCopy();
  return kept && kept.number > farmStoredNumber() ? kept.save : '';
};
