<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name></name>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>添加播放列表</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>画面比例</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>音轨</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>每 2 天自动更新直播、电影和剧集</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>每天自动更新直播、电影和剧集</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>每次都自动更新直播、电影和剧集</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>无法删除演示播放列表。</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>无法编辑演示播放列表。</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>演员</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>回看</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>更改语言</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>切换播放列表</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>确认密码</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>当前已是最新版本</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>当前密码不正确</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>请输入当前密码</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>删除播放列表</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>点击“是”删除播放列表，点击“否”取消</translation>
    </message>
    <message id="delete_playlist_named">
        <source>Delete the playlist “%1”? Click Yes to delete it. Click No to cancel</source>
        <translation>删除播放列表“%1”？点击“是”删除，点击“否”取消</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>设备密钥</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>启用字幕</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>输入 M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>节目指南</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>退出</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>点击“是”退出应用，点击“否”取消。</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>收藏</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>查找电影</translation>
    </message>
    <message id="guide">
        <source>Guide</source>
        <translation>节目指南</translation>
    </message>
    <message id="guide_add_address">
        <source>Add Address</source>
        <translation>添加地址</translation>
    </message>
    <message id="guide_add_file">
        <source>Add File</source>
        <translation>添加文件</translation>
    </message>
    <message id="guide_address_hint">
        <source>Guide address (http:// or https://)</source>
        <translation>指南地址（http:// 或 https://）</translation>
    </message>
    <message id="guide_address_invalid">
        <source>Enter a guide address that starts with http:// or https://</source>
        <translation>请输入以 http:// 或 https:// 开头的地址</translation>
    </message>
    <message id="guide_all_channels">
        <source>All channels</source>
        <translation>全部频道</translation>
    </message>
    <message id="guide_already_listed">
        <source>This guide is already in the list</source>
        <translation>此指南已在列表中</translation>
    </message>
    <message id="guide_channel_chosen">
        <source>Chosen: %1</source>
        <translation>已选：%1</translation>
    </message>
    <message id="guide_channel_found">
        <source>Has a guide</source>
        <translation>有指南</translation>
    </message>
    <message id="guide_channel_none">
        <source>No guide</source>
        <translation>无指南</translation>
    </message>
    <message id="guide_coverage">
        <source>%1 of %2 channels have a guide: %3 by id, %4 by name, %5 by a looser name; %6 without</source>
        <translation>%2 个频道中有 %1 个有指南：%3 个按 ID，%4 个按名称，%5 个按近似名称；%6 个没有</translation>
    </message>
    <message id="guide_coverage_chosen">
        <source>%1 chosen by you.</source>
        <translation>其中 %1 个由你选择。</translation>
    </message>
    <message id="guide_coverage_none">
        <source>No guide has been read for this playlist yet.</source>
        <translation>尚未为此播放列表读取指南。</translation>
    </message>
    <message id="guide_coverage_title">
        <source>Coverage</source>
        <translation>覆盖情况</translation>
    </message>
    <message id="guide_days_ahead">
        <source>Days ahead</source>
        <translation>往后天数</translation>
    </message>
    <message id="guide_days_back">
        <source>Days back</source>
        <translation>往前天数</translation>
    </message>
    <message id="guide_empty">
        <source>No channels to show</source>
        <translation>没有可显示的频道</translation>
    </message>
    <message id="guide_failed_cancelled">
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message id="guide_failed_cut_short">
        <source>Cut short</source>
        <translation>传输中断</translation>
    </message>
    <message id="guide_failed_file">
        <source>The file could not be read</source>
        <translation>无法读取文件</translation>
    </message>
    <message id="guide_failed_not_guide">
        <source>Not a guide</source>
        <translation>不是节目指南</translation>
    </message>
    <message id="guide_failed_not_saved">
        <source>Could not be saved</source>
        <translation>无法保存</translation>
    </message>
    <message id="guide_failed_too_large">
        <source>Too large</source>
        <translation>过大</translation>
    </message>
    <message id="guide_failed_unreachable">
        <source>Unreachable</source>
        <translation>无法访问</translation>
    </message>
    <message id="guide_file_unreadable">
        <source>This file cannot be read</source>
        <translation>无法读取此文件</translation>
    </message>
    <message id="guide_gigabytes">
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message id="guide_kind_address">
        <source>Added address</source>
        <translation>添加的地址</translation>
    </message>
    <message id="guide_kind_file">
        <source>Added file</source>
        <translation>添加的文件</translation>
    </message>
    <message id="guide_kind_playlist">
        <source>From the playlist</source>
        <translation>来自播放列表</translation>
    </message>
    <message id="guide_match_automatically">
        <source>Match automatically</source>
        <translation>自动匹配</translation>
    </message>
    <message id="guide_megabytes">
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message id="guide_no_channels">
        <source>No channels to show</source>
        <translation>没有可显示的频道</translation>
    </message>
    <message id="guide_no_info">
        <source>No programme information</source>
        <translation>暂无节目信息</translation>
    </message>
    <message id="guide_no_matches">
        <source>No guide channel matches</source>
        <translation>没有匹配的指南频道</translation>
    </message>
    <message id="guide_no_playlist">
        <source>No playlist is selected</source>
        <translation>未选择播放列表</translation>
    </message>
    <message id="guide_no_sources">
        <source>This playlist names no guide. Add an address or a file.</source>
        <translation>此播放列表未指定节目指南。请添加地址或文件。</translation>
    </message>
    <message id="guide_not_read">
        <source>Not read yet</source>
        <translation>尚未读取</translation>
    </message>
    <message id="guide_now">
        <source>Now</source>
        <translation>现在</translation>
    </message>
    <message id="guide_offset">
        <source>Time offset</source>
        <translation>时间偏移</translation>
    </message>
    <message id="guide_pick_hint">
        <source>Pick the guide channel whose programmes this channel shows.</source>
        <translation>选择此频道所显示节目的指南频道。</translation>
    </message>
    <message id="guide_pick_title">
        <source>Guide channel for “%1”</source>
        <translation>“%1”的指南频道</translation>
    </message>
    <message id="guide_progress">
        <source>%1 MB, %2 programmes</source>
        <translation>%1 MB，%2 个节目</translation>
    </message>
    <message id="guide_reading">
        <source>Reading the guide: %1</source>
        <translation>正在读取指南：%1</translation>
    </message>
    <message id="guide_result">
        <source>%1 channels, %2 programmes, updated %3</source>
        <translation>%1 个频道，%2 个节目，更新于 %3</translation>
    </message>
    <message id="guide_result_kept">
        <source>%1; the guide of %2 is kept</source>
        <translation>%1；保留 %2 的节目指南</translation>
    </message>
    <message id="guide_result_one_channel">
        <source>1 channel, %1 programmes, updated %2</source>
        <translation>1 个频道，%1 个节目，更新于 %2</translation>
    </message>
    <message id="guide_result_one_each">
        <source>1 channel, 1 programme, updated %1</source>
        <translation>1 个频道，1 个节目，更新于 %1</translation>
    </message>
    <message id="guide_result_one_programme">
        <source>%1 channels, 1 programme, updated %2</source>
        <translation>%1 个频道，1 个节目，更新于 %2</translation>
    </message>
    <message id="guide_search_guide">
        <source>Search the guide's channels</source>
        <translation>搜索指南频道</translation>
    </message>
    <message id="guide_settings">
        <source>Programme Guide</source>
        <translation>节目指南</translation>
    </message>
    <message id="guide_settings_next_read">
        <source>The days and the size apply from the next reading; the offset at once.</source>
        <translation>天数和大小在下次读取时生效，偏移立即生效。</translation>
    </message>
    <message id="guide_size_limit">
        <source>Largest guide (unpacked)</source>
        <translation>最大指南（解压后）</translation>
    </message>
    <message id="guide_sources">
        <source>Guide Sources</source>
        <translation>指南来源</translation>
    </message>
    <message id="guide_today">
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message id="guide_with_guide">
        <source>With a guide</source>
        <translation>有节目指南</translation>
    </message>
    <message id="guide_without_list">
        <source>Without a guide</source>
        <translation>没有指南</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>隐藏直播分类</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_password">
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>隐藏剧集分类</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>首页</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12 小时制</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24 小时制</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>直播频道排序</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>电视直播</translation>
    </message>
    <message id="load_not_found">
        <source>The playlist's address was not found on its server.</source>
        <translation>在服务器上找不到播放列表的地址。</translation>
    </message>
    <message id="load_not_playlist">
        <source>The address did not answer with a playlist.</source>
        <translation>该地址返回的不是播放列表。</translation>
    </message>
    <message id="load_refused">
        <source>The server refused the login: check the user name and password.</source>
        <translation>服务器拒绝了登录：请检查用户名和密码。</translation>
    </message>
    <message id="load_stored_shown">
        <source>The stored lists are shown: they could not be refreshed.</source>
        <translation>正在显示已保存的列表：无法刷新它们。</translation>
    </message>
    <message id="load_too_large">
        <source>The playlist's server sent more data than can be loaded.</source>
        <translation>播放列表的服务器发送的数据超出了可加载的上限。</translation>
    </message>
    <message id="load_unreachable">
        <source>The playlist's server could not be reached.</source>
        <translation>无法连接播放列表的服务器。</translation>
    </message>
    <message id="load_unreadable">
        <source>The playlist's server sent an answer that could not be read.</source>
        <translation>播放列表的服务器发送了无法读取的回复。</translation>
    </message>
    <message id="loading_content">
        <source>Loading content…</source>
        <translation>正在加载内容…</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC 地址</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>电影</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>新密码</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>请输入新密码</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>否</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>没有音轨或尚未加载</translation>
    </message>
    <message id="no_playlist_yet">
        <source>No playlist yet. Add your playlist address or your Xtream login to start watching.</source>
        <translation>还没有播放列表。添加您的播放列表地址或 Xtream 登录信息即可开始观看。</translation>
    </message>
    <message id="no_reminders">
        <source>No reminders set</source>
        <translation>没有提醒</translation>
    </message>
    <message id="no_sound_device">
        <source>No sound device could be opened: playing without sound.</source>
        <translation>无法打开任何声音设备：正在无声播放。</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>没有字幕或尚未加载</translation>
    </message>
    <message id="notification_body">
        <source>Velmora is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Velmora 是一款通用媒体播放器，不包含任何内容或播放列表。</translation>
    </message>
    <message id="notification_title">
        <source>Velmora doesnt sell playlist or subscriptions</source>
        <translation>Velmora 不出售播放列表或订阅服务</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message id="open_address_invalid">
        <source>The address given is not a playlist address. It must begin with http:// or https://, have at most 2000 characters and no control characters.</source>
        <translation>给出的地址不是播放列表地址。地址必须以 http:// 或 https:// 开头，最多 2000 个字符，且不含控制字符。</translation>
    </message>
    <message id="open_failed">
        <source>Cannot open</source>
        <translation>无法打开</translation>
    </message>
    <message id="open_file_no_stream">
        <source>%1 holds no http or https stream to play.</source>
        <translation>%1 中没有可播放的 http 或 https 流。</translation>
    </message>
    <message id="open_file_not_regular">
        <source>%1 is not a playlist file: devices and pipes are not opened.</source>
        <translation>%1 不是播放列表文件：不会打开设备和管道。</translation>
    </message>
    <message id="open_file_unreadable">
        <source>%1 could not be read.</source>
        <translation>无法读取 %1。</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>打开网站</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>按添加时间排序</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>按编号排序</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>按评分排序</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>家长账户密码修改失败</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>家长控制</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>家长密码修改成功。</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>请确认新密码</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>两次输入的密码不一致</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>左下角</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>右下角</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>画中画位置</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>左上角</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>右上角</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>播放速度</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>点击“是”退出播放，点击“否”取消</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="playlist_add_failed">
        <source>Failed to add playlist.</source>
        <translation>无法添加播放列表。</translation>
    </message>
    <message id="playlist_address">
        <source>Playlist address</source>
        <translation>播放列表地址</translation>
    </message>
    <message id="playlist_edit_failed">
        <source>Failed to edit playlist.</source>
        <translation>无法编辑播放列表。</translation>
    </message>
    <message id="playlist_missing">
        <source>This playlist no longer exists on the device.</source>
        <translation>该播放列表已不在此设备上。</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>播放列表名称</translation>
    </message>
    <message id="playlist_name_required">
        <source>Please enter a playlist name</source>
        <translation>请输入播放列表名称</translation>
    </message>
    <message id="playlist_name_too_long">
        <source>The playlist name is too long: at most %1 characters.</source>
        <translation>播放列表名称过长：最多 %1 个字符。</translation>
    </message>
    <message id="playlist_service_refused">
        <source>The device service refused the playlist's name or address.</source>
        <translation>设备服务拒绝了播放列表的名称或地址。</translation>
    </message>
    <message id="playlist_service_unreachable">
        <source>The device service could not be reached. Check the connection and try again.</source>
        <translation>无法连接设备服务。请检查网络连接后重试。</translation>
    </message>
    <message id="playlist_service_unreadable">
        <source>The device service sent an answer that could not be read.</source>
        <translation>设备服务发送的回复无法读取。</translation>
    </message>
    <message id="playlist_store_not_kept">
        <source>This playlist plays as usual, but its favourites, history and resume positions are kept only until Velmora closes.</source>
        <translation>播放列表照常播放，但其收藏、历史记录和续播位置只保留到 Velmora 关闭为止。</translation>
    </message>
    <message id="playlist_store_problem">
        <source>Playlist data not saved</source>
        <translation>播放列表数据未保存</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>最近观看</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>重新加载</translation>
    </message>
    <message id="reload_waiting">
        <source>Refreshing the playlist's lists. The stored lists stay until complete new ones arrive.</source>
        <translation>正在刷新播放列表的列表。在完整的新列表到达之前，已保存的列表会保留。</translation>
    </message>
    <message id="reminder_at_start">
        <source>When it starts</source>
        <translation>开始时</translation>
    </message>
    <message id="reminder_auto_switch">
        <source>Switch to the channel when the programme starts</source>
        <translation>节目开始时切换到该频道</translation>
    </message>
    <message id="reminder_dismiss">
        <source>Dismiss</source>
        <translation>忽略</translation>
    </message>
    <message id="reminder_lead">
        <source>Remind me</source>
        <translation>提醒我</translation>
    </message>
    <message id="reminder_minutes_before">
        <source>%1 min before</source>
        <translation>提前 %1 分钟</translation>
    </message>
    <message id="reminder_on_channel">
        <source>%1 at %2</source>
        <translation>%1 %2</translation>
    </message>
    <message id="reminder_remove">
        <source>Remove reminder</source>
        <translation>删除提醒</translation>
    </message>
    <message id="reminder_set">
        <source>Set reminder</source>
        <translation>设置提醒</translation>
    </message>
    <message id="reminder_switch">
        <source>Switch</source>
        <translation>切换</translation>
    </message>
    <message id="reminders">
        <source>Reminders</source>
        <translation>提醒</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>取消收藏</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>继续播放</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>是否从上次播放位置继续？</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>继续观看</translation>
    </message>
    <message id="save_anyway">
        <source>Save anyway</source>
        <translation>仍然保存</translation>
    </message>
    <message id="save_failed_folder">
        <source>Velmora could not write to its data folder:</source>
        <translation>Velmora 无法写入其数据文件夹：</translation>
    </message>
    <message id="save_failed_kept">
        <source>Your change stays in effect until Velmora closes and is saved with your next change. Free some space on that disk to keep it.</source>
        <translation>您的更改在 Velmora 关闭前一直有效，并会在您下次更改时保存。请在该磁盘上释放一些空间以保留它。</translation>
    </message>
    <message id="save_failed_title">
        <source>Changes not saved</source>
        <translation>更改未保存</translation>
    </message>
    <message id="saved_after_failure">
        <source>Your changes are saved now.</source>
        <translation>您的更改现已保存。</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>搜索频道</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>搜索电影</translation>
    </message>
    <message id="search_series">
        <source>Search Series</source>
        <translation>搜索剧集</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>季</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>选择背景颜色</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>选择字幕颜色</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>剧集</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="show_password">
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>按 A-Z 排序</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>按 Z-A 排序</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>停止播放？</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>编辑播放列表</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>字幕背景</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>字幕颜色</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>字幕大小</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>字幕轨道</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>字幕设置</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>时间格式</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>如需添加或管理播放列表，请在网站上使用以下信息</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>预告片</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>立即更新</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>观看本季</translation>
    </message>
    <message id="xtream_login">
        <source>Xtream login</source>
        <translation>Xtream 登录</translation>
    </message>
    <message id="xtream_login_required">
        <source>Please enter the server, user name and password</source>
        <translation>请输入服务器、用户名和密码</translation>
    </message>
    <message id="xtream_server">
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message id="xtream_server_invalid">
        <source>Enter the server as an http or https address, such as http://server_domain:8080</source>
        <translation>请输入 http 或 https 格式的服务器地址，例如 http://server_domain:8080</translation>
    </message>
    <message id="xtream_username">
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>是</translation>
    </message>
</context>
</TS>
