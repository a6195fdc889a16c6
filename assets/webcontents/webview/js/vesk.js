/*
 * The page side of the message protocol between a local page and the app.
 *
 * Page to app: the page navigates to "about:" + URI-encoded JSON of {data: message, token}.
 * The app cancels that navigation and reads the message; the token makes every address
 * unique, so two equal messages in a row are both handled. Messages leave one at a time,
 * a little apart, so that one navigation never replaces the one before it.
 *
 * App to page: the app runs vesk.VeskExternalInterface.onDataFromApplication('<URI-encoded
 * JSON>'); every listener added with addListener receives the parsed object.
 */
(function (global) {
  'use strict';

  var vesk = global.vesk = global.vesk || {};
  var SEND_INTERVAL_MS = 60;
  var queue = [];
  var sending = false;
  var counter = 0;
  var listeners = [];

  function token() {
    counter += 1;
    return Date.now().toString(36) + '-' + counter.toString(36) + '-' +
      Math.floor(Math.random() * 2176782336).toString(36);
  }

  function flush() {
    if (queue.length === 0) {
      sending = false;
      return;
    }
    sending = true;
    global.location.href = 'about:' + encodeURIComponent(queue.shift());
    global.setTimeout(flush, SEND_INTERVAL_MS);
  }

  var api = {
    /* Sends one message object (its keys are the screen's own). */
    send: function (data) {
      queue.push(JSON.stringify({ data: data, token: token() }));
      if (!sending) flush();
    },
    /* Tells the app the page is ready for its object. */
    ready: function () {
      api.send({ type: 'ready' });
    },
    /* Asks the app to show its alert. */
    alert: function (title, message) {
      api.send({ type: 'alert', title: title || '', message: message || '' });
    },
    /* Goes to a scene path, "back", or an http(s) address opened in the browser. */
    link: function (href, extra) {
      var data = { href: href };
      if (extra) {
        for (var k in extra) {
          if (Object.prototype.hasOwnProperty.call(extra, k)) data[k] = extra[k];
        }
      }
      api.send(data);
    },
    back: function () {
      api.send({ href: 'back' });
    },
    addListener: function (fn) {
      if (typeof fn === 'function' && listeners.indexOf(fn) < 0) listeners.push(fn);
    },
    removeListener: function (fn) {
      var i = listeners.indexOf(fn);
      if (i >= 0) listeners.splice(i, 1);
    },
    /* Called by the app with URI-encoded JSON text. */
    onDataFromApplication: function (text) {
      var object;
      try {
        object = JSON.parse(decodeURIComponent(text));
      } catch (e) {
        if (global.console) global.console.error('vesk: unreadable data from the application');
        return;
      }
      listeners.slice().forEach(function (fn) {
        try {
          fn(object);
        } catch (e) {
          if (global.console) global.console.error(e);
        }
      });
    }
  };
  vesk.VeskExternalInterface = api;

  function pad2(n) { return (n < 10 ? '0' : '') + n; }
  vesk.format = {
    /* An amount of yen as the customer reads it; "" for anything but a number. */
    yen: function (v) { return typeof v === 'number' && isFinite(v) ? '¥' + v.toLocaleString('ja-JP') : ''; },
    /* An ISO 8601 time as a date and time of the device's time zone: 2026年12月31日 22:38. */
    dateTime: function (iso) {
      if (typeof iso !== 'string' || !iso) return '';
      var d = new Date(iso);
      if (isNaN(d.getTime())) return iso;
      return d.getFullYear() + '年' + (d.getMonth() + 1) + '月' + d.getDate() + '日 ' +
        pad2(d.getHours()) + ':' + pad2(d.getMinutes());
    },
    /* What was paid for an order: goods, tax, postage and the payment's fee. */
    paid: function (o) {
      if (!o || typeof o.totalPrice !== 'number') return undefined;
      if (typeof o.totalPriceIncludingTax === 'number') return o.totalPriceIncludingTax;
      var sum = o.totalPrice;
      ['totalTax', 'postage', 'commission'].forEach(function (k) { if (typeof o[k] === 'number') sum += o[k]; });
      return sum;
    }
  };

  /* Elements with data-vesk-href send that link when tapped. */
  global.document.addEventListener('click', function (event) {
    var el = event.target;
    while (el && el !== global.document) {
      if (el.getAttribute && el.getAttribute('data-vesk-href') !== null) {
        event.preventDefault();
        api.link(el.getAttribute('data-vesk-href'));
        return;
      }
      el = el.parentNode;
    }
  });
})(window);
