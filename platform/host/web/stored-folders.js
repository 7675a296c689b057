// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A folder of the program's file system kept in the browser's storage: one
// IndexedDB database per folder, named after the folder, holding a record
// per file and folder ({timestamp: Date, mode, contents}, keyed by path, in
// the store FILE_DATA, as Emscripten's IDBFS keeps them, so that what older
// versions of the page stored is read as it is).
//
// Several tabs may run the program at once, each with a copy of the folder
// in memory. So that none undoes another's work:
// - a tab writes back only the files it changed since it read or last wrote
//   them; a file another tab changed and stored is not deleted;
// - a file's change is stamped with the time it was made (the file's own
//   time), and a stored record made later is never replaced by an earlier
//   change: the newest change wins, whenever the tabs write back;
// - a file that two tabs both add to (the history) is merged rather than
//   replaced: `merge(bytes)` brings the stored copy into the tab's own
//   before the tab writes it back. Reading the stored record, merging and
//   writing happen in one IndexedDB transaction, which the browser runs
//   alone among all tabs, so no tab's write falls between.
// A record that does not have the shape above is moved into the store
// SET_ASIDE (kept, never deleted) and reported once; the folder is loaded
// without it and saving goes on.
//
// A newer version of the database (a newer page in another tab) asks this
// tab to close its connection: it does, and reports `closed`, after which the
// folder writes nothing. An older page holding the database open blocks this
// one's upgrade: `blocked` is reported at once, `unblocked` when it goes.

/* exported SumbeeStoredFolder */
var SumbeeStoredFolder = (function () {
  'use strict';

  var Version = 22;  // 21 had FILE_DATA alone
  var Files = 'FILE_DATA';
  var SetAside = 'SET_ASIDE';
  // A blocked upgrade that the browser does not report (nothing happens at
  // all) is reported as blocked after this long.
  var SilentBlockMs = 3000;

  function isBytes(value) {
    return value instanceof Uint8Array || (ArrayBuffer.isView(value) && value.BYTES_PER_ELEMENT === 1);
  }

  // Why a stored record cannot be used, or '' when it can.
  function flaw(folder, key, record) {
    if (typeof key !== 'string' || key.indexOf(folder + '/') !== 0) return 'a path outside the folder';
    if (!record || typeof record !== 'object') return 'not a record';
    if (!(record.timestamp instanceof Date) || !isFinite(record.timestamp.getTime())) return 'no valid time';
    if (typeof record.mode !== 'number') return 'no mode';
    if (FS.isDir(record.mode)) return '';
    if (!FS.isFile(record.mode)) return 'neither file nor folder';
    return isBytes(record.contents) ? '' : 'no contents';
  }

  function sameBytes(a, b) {
    if (!a || !b || a.length !== b.length) return false;
    for (var i = 0; i < a.length; ++i) {
      if (a[i] !== b[i]) return false;
    }
    return true;
  }

  // Contents up to this size are remembered, so that a file written again
  // with the same bytes does not count as changed.
  var RememberedSize = 65536;

  // `hooks`: closed(), blocked(), unblocked(), setAside(count), and for a
  // folder with files that are merged, merges(path) -> whether that file is
  // and merge(path, storedBytes) -> true when the stored copy is now part of
  // the file.
  function StoredFolder(path, hooks) {
    this.path = path;
    this.hooks = hooks;
    this.db = null;
    this.closed = false;
    // What this tab last read or wrote of each path: {time (ms), bytes}.
    this.known = {};
  }

  StoredFolder.prototype.open = function () {
    var self = this;
    return new Promise(function (resolve, reject) {
      var request = indexedDB.open(self.path, Version);
      var settled = false;
      var blocked = false;
      var reportBlocked = function () {
        if (settled || blocked) return;
        blocked = true;
        self.hooks.blocked();
      };
      var silence = setTimeout(reportBlocked, SilentBlockMs);
      request.onblocked = reportBlocked;
      request.onupgradeneeded = function () {
        var db = request.result;
        var files = db.objectStoreNames.contains(Files) ? request.transaction.objectStore(Files)
                                                         : db.createObjectStore(Files);
        if (!files.indexNames.contains('timestamp')) files.createIndex('timestamp', 'timestamp', { unique: false });
        if (!db.objectStoreNames.contains(SetAside)) db.createObjectStore(SetAside, { autoIncrement: true });
      };
      request.onsuccess = function () {
        settled = true;
        clearTimeout(silence);
        if (blocked) self.hooks.unblocked();
        var db = self.db = request.result;
        db.onversionchange = function () {
          db.close();
          self.close();
        };
        // The browser closed it (storage cleared, a failing disk).
        db.onclose = function () { self.close(); };
        resolve();
      };
      request.onerror = function (event) {
        settled = true;
        clearTimeout(silence);
        if (blocked) self.hooks.unblocked();
        event.preventDefault();
        reject(request.error || new Error('cannot open ' + self.path));
      };
    });
  };

  StoredFolder.prototype.close = function () {
    if (this.closed) return;
    this.closed = true;
    this.db = null;
    this.hooks.closed();
  };

  function transactionDone(transaction) {
    return new Promise(function (resolve, reject) {
      transaction.oncomplete = function () { resolve(); };
      transaction.onabort = function () { reject(transaction.error || new Error('transaction aborted')); };
    });
  }

  // Reads the stored records into the folder in memory; records that cannot
  // be used are set aside.
  StoredFolder.prototype.load = function () {
    var self = this;
    return this.open().then(function () {
      var transaction = self.db.transaction([Files, SetAside], 'readwrite');
      var files = transaction.objectStore(Files);
      var aside = transaction.objectStore(SetAside);
      var good = [];
      var setAside = 0;
      files.openCursor().onsuccess = function (event) {
        var cursor = event.target.result;
        if (!cursor) return;
        var why = flaw(self.path, cursor.primaryKey, cursor.value);
        if (why) {
          aside.add({ path: cursor.primaryKey, record: cursor.value, why: why, setAsideAt: new Date() });
          cursor.delete();
          ++setAside;
        } else {
          good.push({ path: cursor.primaryKey, record: cursor.value });
        }
        cursor.continue();
      };
      return transactionDone(transaction).then(function () {
        good.sort(function (a, b) { return a.path < b.path ? -1 : 1; });
        good.forEach(function (entry) { self.place(entry.path, entry.record); });
        if (setAside) self.hooks.setAside(setAside);
      });
    });
  };

  StoredFolder.prototype.place = function (path, record) {
    var time = record.timestamp.getTime();
    if (FS.isDir(record.mode)) {
      FS.mkdirTree(path, record.mode);
    } else {
      FS.mkdirTree(PATH.dirname(path));
      FS.writeFile(path, new Uint8Array(record.contents));
    }
    FS.chmod(path, record.mode);
    FS.utime(path, time, time);
    this.known[path] = { time: time, bytes: this.remembered(path, record.mode) };
  };

  StoredFolder.prototype.remembered = function (path, mode) {
    if (!FS.isFile(mode)) return null;
    var bytes = FS.readFile(path);
    return bytes.length <= RememberedSize ? bytes : null;
  };

  // Every file and folder under the folder in memory: path -> stat.
  StoredFolder.prototype.localEntries = function () {
    var entries = {};
    var check = [this.path];
    while (check.length) {
      var folder = check.pop();
      FS.readdir(folder).forEach(function (name) {
        if (name === '.' || name === '..') return;
        var path = PATH.join2(folder, name);
        var stat = FS.stat(path);
        entries[path] = stat;
        if (FS.isDir(stat.mode)) check.push(path);
      });
    }
    return entries;
  };

  // The paths this tab changed: added, or written since it last read or
  // wrote them (a rewrite with the same bytes is no change).
  StoredFolder.prototype.changes = function () {
    var self = this;
    var local = this.localEntries();
    var changed = [];
    Object.keys(local).forEach(function (path) {
      var known = self.known[path];
      var stat = local[path];
      if (!known) {
        changed.push(path);
      } else if (FS.isFile(stat.mode) && stat.mtime.getTime() !== known.time) {
        if (known.bytes && sameBytes(known.bytes, FS.readFile(path))) FS.utime(path, known.time, known.time);
        else changed.push(path);
      }
    });
    var removed = Object.keys(this.known).filter(function (path) { return !local[path]; });
    return { changed: changed.sort(), removed: removed, local: local };
  };

  // Writes this tab's changes back (see the top of the file). Resolves when
  // they are stored; rejects when the storage failed.
  StoredFolder.prototype.store = function () {
    if (this.closed || !this.db) return Promise.resolve();
    var self = this;
    var work = this.changes();
    if (!work.changed.length && !work.removed.length) return Promise.resolve();
    var transaction;
    try {
      transaction = this.db.transaction([Files], 'readwrite');
    } catch (e) {
      return Promise.reject(e);
    }
    var files = transaction.objectStore(Files);
    var written = {};
    work.changed.forEach(function (path) {
      files.get(path).onsuccess = function (event) {
        var stored = event.target.result;
        var record = self.recordToStore(path, stored, work.local[path]);
        if (!record) return;
        files.put(record, path);
        written[path] = record;
      };
    });
    work.removed.forEach(function (path) {
      files.get(path).onsuccess = function (event) {
        var stored = event.target.result;
        // Only a record nobody changed since this tab saw it.
        if (stored && !flaw(self.path, path, stored) && stored.timestamp.getTime() === self.known[path].time)
          files.delete(path);
        written[path] = null;
      };
    });
    return transactionDone(transaction).then(function () {
      Object.keys(written).forEach(function (path) {
        var record = written[path];
        if (record)
          self.known[path] = { time: record.timestamp.getTime(), bytes: self.remembered(path, record.mode) };
        else
          delete self.known[path];
      });
    });
  };

  // The record to store for `path`, or null when the stored one stays.
  StoredFolder.prototype.recordToStore = function (path, stored, stat) {
    var usable = stored && !flaw(this.path, path, stored);
    var storedTime = usable ? stored.timestamp.getTime() : -Infinity;
    var known = this.known[path];
    if (FS.isDir(stat.mode)) return usable ? null : { timestamp: stat.mtime, mode: stat.mode };
    if (this.hooks.merges && this.hooks.merges(path)) {
      // Stored by another tab since this one read it: merged in first.
      if (usable && (!known || known.time !== storedTime) && FS.isFile(stored.mode)) {
        if (!this.hooks.merge(path, new Uint8Array(stored.contents))) return null;
      }
      var now = Math.max(Date.now(), storedTime + 1);
      FS.utime(path, now, now);
      return { timestamp: new Date(now), mode: stat.mode, contents: FS.readFile(path) };
    }
    // A change made before the stored one is older news.
    if (stat.mtime.getTime() <= storedTime) return null;
    return { timestamp: stat.mtime, mode: stat.mode, contents: FS.readFile(path) };
  };

  return StoredFolder;
})();
