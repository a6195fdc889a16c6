/*
 * What the collaboration pages share: building elements from text only (service text never
 * becomes markup) and filling a detail page from the set object the app hands it.
 */
(function (global) {
  'use strict';

  var vesk = global.vesk = global.vesk || {};

  function cell(parent, tag, className, text) {
    var el = global.document.createElement(tag);
    if (className) el.className = className;
    if (text !== undefined) el.textContent = text;
    parent.appendChild(el);
    return el;
  }

  /* A one-digit restriction code counts as padded with a leading "0". */
  function code(c) {
    c = String(c);
    return c.length === 1 ? '0' + c : c;
  }

  /*
   * Fills #name, #contentBy, #price, #thumb and #restrictions from the page object's psGroup
   * (notes: the text of each restriction code) and enables #choose. Returns the set's id, or
   * null when the object holds no set.
   */
  function showDetail(o, notes) {
    var doc = global.document;
    var g = o.psGroup;
    if (!g || typeof g !== 'object') return null;
    doc.getElementById('name').textContent = String(g.name || '');
    doc.getElementById('contentBy').textContent = String(g.contentBy || '');
    doc.getElementById('price').textContent = typeof g.price === 'number' ? '価格 ¥' + g.price.toLocaleString('ja-JP') : '';
    // The picture is made only once its address is known: no image without a source.
    if (typeof g.thumbnailUrl === 'string' && g.thumbnailUrl) {
      var img = doc.getElementById('thumb');
      if (!img) {
        img = doc.createElement('img');
        img.id = 'thumb';
        img.alt = String(g.name || '');
        doc.getElementById('thumbBox').appendChild(img);
      }
      img.src = g.thumbnailUrl;
    }
    var list = doc.getElementById('restrictions');
    while (list.firstChild) list.removeChild(list.firstChild);
    (Array.isArray(g.restrictions) ? g.restrictions : []).forEach(function (c) {
      cell(list, 'li', '', notes[code(c)] || '制限 ' + code(c));
    });
    if (!list.firstChild) cell(list, 'li', '', '制限はありません。');
    doc.getElementById('choose').disabled = false;
    return String(g.psGroupId);
  }

  /* A row of a set list that calls onClick when tapped: thumbnail, then the info block it
     returns for the caller to fill. */
  function row(list, id, chosen, thumbnailUrl, onClick) {
    var li = cell(list, 'li', 'row' + (chosen ? ' chosen' : ''));
    li.setAttribute('data-id', id);
    li.addEventListener('click', onClick);
    if (typeof thumbnailUrl === 'string' && thumbnailUrl) {
      var img = cell(li, 'img', 'thumb');
      img.alt = '';
      img.src = thumbnailUrl;
    } else {
      cell(li, 'span', 'thumb none');
    }
    return cell(li, 'div', 'info');
  }

  vesk.collaboration = { cell: cell, code: code, showDetail: showDetail, row: row };
})(window);
